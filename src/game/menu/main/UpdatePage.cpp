#include "game/menu/main/UpdatePage.h"

#include "engine/core/GuardedStep.h"
#include "engine/core/Local.h"
#include "engine/device/Device.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

/// The file is read once in a run, so that its fault is told once however often the menu is built.
struct ShippedPage {
    std::optional<std::string> url;
};

/// Throws `AssetError`.
std::string ReadShippedUrl() {
    const std::string file(UpdatePage::kFile);
    const Json json = Assets().ReadJson(file);
    const Authored page{json, file};
    UpdatePage shipped;
    Read(page, shipped);
    if (!shipped.url) page.Fail("no \"url\"");
    if (!shipped.url->empty() && !DeviceServices::IsWebPage(*shipped.url))
        page.Child(json["url"], "url").Fail("not an https address");
    return *shipped.url;
}

} // namespace

void UpdatePage::Describe(Schema& schema) {
    schema.Field("url", url);
}

std::string UpdatePage::ShippedUrl() {
    std::optional<std::string>& url = Local<ShippedPage>().url;
    if (!url) {
        url.emplace();
        GuardedStep("The update button does nothing", [&] { *url = ReadShippedUrl(); });
    }
    return *url;
}

} // namespace Quillmere
