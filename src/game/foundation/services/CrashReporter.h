#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quillmere::Crash {

class ICrashReporter {
public:
    virtual void Initialize() = 0;
    virtual void ReportUnhandled(std::string_view message, std::string_view stackTrace) = 0;

protected:
    ~ICrashReporter() = default;
};

/// Reports every unhandled failure as one warning, and sends nothing anywhere.
class CrashReporterStub : public Component, public ICrashReporter {
public:
    /// The reports go on for the rest of the run, also once this component is gone.
    void Initialize() override;
    void ReportUnhandled(std::string_view message, std::string_view stackTrace) override;
    /// Fails on the next frame, to try the reporter out.
    void ForceCrash();

    void Describe(Schema& schema) override;
};

namespace CrashBootstrap {

/// Installs the reporter, once in a run.
void Ensure();

} // namespace CrashBootstrap

} // namespace Quillmere::Crash
