/*
 * Keeps a shader's name with a short list of named values, each a float or a colour, which a
 * linear search finds by name. Both setters go through one template and both getters through
 * another.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/scene/Assets.h"

namespace Quillmere {

template <class T>
void Material::Store(std::string_view property, T value) {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    if (found != _properties.end()) {
        found->value = value;
    } else {
        // New properties go to the end, and the defaulted equality compares the list in order, so
        // equal values first set in another order make unequal materials.
        _properties.push_back({std::string(property), value});
    }
}

template <class T>
T Material::ValueOr(std::string_view property, T fallback) const {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    // A value stored as the other type counts as unset: asking for the float of a colour gives 0.
    const T* value = found != _properties.end() ? std::get_if<T>(&found->value) : nullptr;
    return value ? *value : fallback;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>();
    material->_shaderName = shaderName;
    return Assets().Locate(material->ShaderPath()) ? material : nullptr;
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

std::string Material::ShaderPath() const {
    return "shaders/" + _shaderName + ".frag";
}

void Material::Set(std::string_view property, float value) {
    Store(property, value);
}

void Material::Set(std::string_view property, Color value) {
    Store(property, value);
}

float Material::GetFloat(std::string_view property) const {
    return ValueOr(property, 0.0f);
}

Color Material::GetColor(std::string_view property) const {
    return ValueOr(property, Colors::kClear);
}

} // namespace Quillmere
