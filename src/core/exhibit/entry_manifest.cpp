// The Android manifest's part of the entry: the activities the launcher starts, and the
// source files they are in.
#include <algorithm>

#include <pugixml.hpp>

#include "exhibit/entry_content.hpp"
#include "text/trimmed.hpp"

namespace velloran::exhibit {
namespace {

constexpr std::string_view android_namespace = "http://schemas.android.com/apk/res/android";

// The manifest's root element; empty when the text is no well-formed XML.
pugi::xml_node parsed_manifest(pugi::xml_document& document, std::string_view text) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) return {};
    return document.child("manifest");
}

// The prefix the manifest binds to Android's namespace: "android:" as nearly every manifest
// writes it, or whatever `xmlns:…` names that namespace.
std::string android_prefix(pugi::xml_node manifest) {
    constexpr std::string_view declaration = "xmlns:";
    for (const pugi::xml_attribute attribute : manifest.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(declaration) && attribute.value() == android_namespace) {
            return std::string(name.substr(declaration.size())) + ':';
        }
    }
    return "android:";
}

bool has_child_named(pugi::xml_node node, const char* element, const std::string& attribute,
                     std::string_view value) {
    for (const pugi::xml_node child : node.children(element)) {
        if (child.attribute(attribute.c_str()).value() == value) return true;
    }
    return false;
}

bool is_launched(pugi::xml_node activity, const std::string& prefix) {
    const std::string name = prefix + "name";
    for (const pugi::xml_node filter : activity.children("intent-filter")) {
        if (has_child_named(filter, "action", name, "android.intent.action.MAIN") &&
            has_child_named(filter, "category", name, "android.intent.category.LAUNCHER")) {
            return true;
        }
    }
    return false;
}

void add_once(std::vector<std::string>& activities, std::string_view activity) {
    const std::string_view written = text::trimmed(activity);
    if (written.empty() || std::ranges::find(activities, written) != activities.end()) return;
    activities.emplace_back(written);
}

}  // namespace

std::vector<std::string> launcher_activities(std::string_view manifest_text) {
    pugi::xml_document document;
    const pugi::xml_node manifest = parsed_manifest(document, manifest_text);
    const std::string prefix = android_prefix(manifest);
    std::vector<std::string> activities;
    for (const pugi::xml_node application : manifest.children("application")) {
        for (const pugi::xml_node element : application.children()) {
            const std::string_view kind = element.name();
            if ((kind != "activity" && kind != "activity-alias") || !is_launched(element, prefix)) {
                continue;
            }
            const std::string attribute = prefix + (kind == "activity" ? "name" : "targetActivity");
            add_once(activities, element.attribute(attribute.c_str()).value());
        }
    }
    return activities;
}

std::string manifest_package(std::string_view manifest_text) {
    pugi::xml_document document;
    return std::string(text::trimmed(
        parsed_manifest(document, manifest_text).attribute("package").value()));
}

std::string activity_source_suffix(std::string_view activity, std::string_view package) {
    activity = text::trimmed(activity);
    activity = activity.substr(0, activity.find('$'));
    std::string qualified;
    if (activity.starts_with('.')) {
        qualified = std::string(package) + std::string(activity);
    } else if (activity.find('.') == std::string_view::npos && !package.empty()) {
        qualified = std::string(package) + '.' + std::string(activity);
    } else {
        qualified = activity;
    }
    if (qualified.starts_with('.')) qualified.erase(0, 1);
    std::ranges::replace(qualified, '.', '/');
    return qualified;
}

}  // namespace velloran::exhibit
