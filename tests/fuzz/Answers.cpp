// A server's answers: each line is a status, a space and a body, and they answer the client's requests in turn.

#include <deque>

#include "Fuzz.h"
#include "engine/core/Local.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scheduler.h"
#include "online/client/OnlineClient.h"

namespace Quillmere {
namespace {

class ScriptedTransport : public Transport {
public:
    explicit ScriptedTransport(std::string_view answers) : _answers(answers) {}

    Task<ApiResponse> Send(ApiRequest /*request*/, double /*timeoutSeconds*/) override {
        return _waiting.emplace_back().GetTask();
    }
    void Poll() override {
        for (TaskSource<ApiResponse>& request : std::exchange(_waiting, {})) {
            const std::string line = TakeLine(_answers);
            const std::size_t space = std::min(line.find(' '), line.size());
            request.Resolve(ApiResponse{ParseInt(line.substr(0, space)).value_or(0), line.substr(space)});
        }
    }
    void Drain() override {}
    bool IsWaitingOnNetwork() const override { return false; }

private:
    std::string_view _answers;
    std::deque<TaskSource<ApiResponse>> _waiting;
};

/// Any other exception than an `OnlineError`, or a call that never ends, is a finding.
template <class T>
void Finish(const Task<T>& call) {
    for (int frame = 0; frame < 10; ++frame) Local<Scheduler>().ContinueTasks();
    try {
        call.Result();
    } catch (const OnlineError& error) {
        Check(!error.ClassName().empty(), error.what());
    }
}

} // namespace

void Fuzz(std::string_view input) {
    const LocalStore run;
    OnlineClient client(std::make_unique<ScriptedTransport>(input), "/nowhere/token");
    Finish(client.FetchConfig());
    Finish(client.AddScore("Board", 1));
    Finish(client.GetTopScores("Board", 2));
    Finish(client.GetPlayerScore("Board"));
    Finish(client.UpdatePlayerName("Ana"));
}

} // namespace Quillmere
