#include "engine/ui/Ui.h"

namespace Quillmere::Ui {

Element<Canvas> ScreenCanvas(std::string_view name, int sortingOrder, Canvas::Scaling scaling) {
    const Element<Canvas> canvas = Group({}, name).With<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaling = scaling;
    return canvas;
}

Element<UiRect> Group(ObjectArg parent, std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->layer = Layer::UI;
    return object->Add<UiRect>();
}

Element<Image> Panel(ObjectArg parent, std::string_view name, Color color) {
    return Group(parent, name).With<Image>().Tint(color);
}

Element<Image> Icon(ObjectArg parent, std::string_view name, Sprite sprite) {
    const Element<Image> icon = Group(parent, name).With<Image>().Mode(Image::Mode::Fit);
    icon->sprite = std::move(sprite);
    return icon;
}

Element<Text> Label(ObjectArg parent, std::string_view name, std::string_view text) {
    const Element<Text> label = Group(parent, name).With<Text>().Aligned(Align::Centre);
    label->SetText(text);
    return label;
}

Element<Text> Label(ObjectArg parent, std::string_view name, LocalizedText text) {
    const Element<Text> label = Label(parent, name);
    label->Bind(std::move(text));
    return label;
}

} // namespace Quillmere::Ui
