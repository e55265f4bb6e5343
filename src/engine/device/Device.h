#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quillmere {

/// What the host says about the device, and how to reach it. A run without a window leaves the calls empty.
struct DeviceProfile {
    /// The language and region of the device, such as "es-MX"; empty when unknown.
    std::string locale = "en-US";
    /// Stays the same from run to run.
    std::string identifier = "simulated-device";
    std::string platform = "Linux";
    bool isMobile = false;

    std::function<void()> vibrate;
    std::function<bool(const std::string& url)> openUrl;
};

/// The device and the application's standing on it.
class DeviceServices {
public:
    DeviceServices(DeviceProfile profile, std::string dataFolder);

    const std::string& LocaleCode() const { return _profile.locale; }
    /// Its first part in lower case, such as "es".
    std::string LanguageCode() const;
    /// The English name of the device's language, such as "French"; "Unknown" for a rare one.
    std::string LanguageName() const;
    const std::string& Identifier() const { return _profile.identifier; }
    const std::string& Platform() const { return _profile.platform; }
    bool IsMobile() const { return _profile.isMobile; }
    static std::string_view AppVersion();
    /// The place of a file in the folder where the game keeps its data.
    std::string DataPath(std::string_view fileName) const;

    /// One short pulse, unless vibration is switched off.
    void Vibrate();
    bool vibrationEnabled = true;
    int VibrationCount() const { return _vibrations; }

    /// Opens an https address in the browser. Anything else is refused with a warning.
    bool OpenWebPage(const std::string& url) const;
    /// Whether `OpenWebPage` would take the address: https, in printable ASCII.
    static bool IsWebPage(std::string_view url);

    bool hasFocus = true;
    /// The application ends after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

private:
    DeviceProfile _profile;
    std::string _dataFolder;
    int _vibrations = 0;
    bool _quitRequested = false;
};

DeviceServices& Device();

} // namespace Quillmere
