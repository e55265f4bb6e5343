#include "game/menu/main/UpdatePage.h"

#include "engine/scene/Assets.h"

namespace Quillmere {

void UpdatePage::Describe(Schema& schema) {
    schema.Field("url", url);
}

std::string UpdatePage::ShippedUrl() {
    const auto page = Assets().LoadData<UpdatePage>(kAsset);
    return page ? page->url : "";
}

} // namespace Quillmere
