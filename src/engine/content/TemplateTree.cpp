/*
 * Flattens a template and all that it extends into one tree. ResolveFile puts arguments in place
 * of parameters and passes the result to ResolveObject, which fetches the extended template,
 * resolves it through ResolveFile in turn, and lays the object's own members over it. LayOver does
 * the same for children, so each level may extend something. The parsed files are only read; the
 * work is done on copies.
 */
#include "engine/content/TemplateTree.h"

#include <algorithm>

#include "engine/content/JsonFiles.h"
#include "engine/core/NamePath.h"

namespace engine {
namespace {

// Deeper than any real chain of templates: one that gets here extends itself.
constexpr int kMaxExtensions = 24;

// The count rises with each "extends" that is followed, not with the depth of children.
Json ResolveObject(const Json& source, int extensions);

// The parameter that the value stands for, or null when it is an ordinary value.
const Json* ParameterFor(const Json& value, const Json& parameters) {
    // Only a whole text counts: "$speed" is a parameter, "at $speed" is plain text.
    if (!value.IsString() || !value.AsString().starts_with('$')) return nullptr;
    const std::string_view name = std::string_view(value.AsString()).substr(1);
    if (!parameters.Has(name)) throw ContentError("no parameter is named " + std::string(name));
    return &parameters[name];
}

Json Substitute(const Json& value, const Json& parameters) {
    // The parameter's value goes in as it stands; a "$" text inside it is not looked up again.
    if (const Json* parameter = ParameterFor(value, parameters)) return *parameter;
    if (!value.IsArray() && !value.IsObject()) return value;

    // A member or item whose parameter is null is left out, so {"tag": "$tag"} becomes {}. A null
    // written directly is kept, which lets it override an inherited value.
    const auto isLeftOut = [&](const Json& inner) {
        const Json* parameter = ParameterFor(inner, parameters);
        return parameter && parameter->IsNull();
    };
    Json result = value.IsArray() ? Json::Array() : Json::Object();
    if (value.IsArray()) {
        for (const Json& item : value.Items()) {
            if (!isLeftOut(item)) result.EditItems().push_back(Substitute(item, parameters));
        }
    } else {
        for (const Json::Member& member : value.Members()) {
            if (!isLeftOut(member.second)) result.Edit(member.first) = Substitute(member.second, parameters);
        }
    }
    return result;
}

Json ResolveFile(const Json& source, const Json& arguments, int extensions) {
    if (extensions > kMaxExtensions) throw ContentError("extends itself");
    Json parameters = source["parameters"];
    Json passedOn;
    // Arguments that this file declares replace its defaults; the rest go on to the template it
    // extends. If the file declares "speed" and its base "size", then {"speed": 5, "size": 2} sets
    // speed here and adds size to "with", over any size there.
    for (const Json::Member& argument : arguments.Members()) {
        (parameters.Has(argument.first) ? parameters : passedOn).Edit(argument.first) = argument.second;
    }
    Json object = Substitute(source, parameters);
    object.Erase("parameters");
    for (const Json::Member& argument : passedOn.Members()) {
        if (!object.Has("extends")) throw ContentError("no parameter is named " + argument.first);
        object.Edit("with").Edit(argument.first) = argument.second;
    }
    return ResolveObject(object, extensions);
}

// Objects merge member by member, while everything else, lists and null included, is replaced
// whole. {"range": 9} over {"range": 5, "color": "red"} gives range 9 and keeps the color.
void Merge(Json& base, const Json& patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = patch;
        return;
    }
    for (const Json::Member& member : patch.Members()) Merge(base.Edit(member.first), member.second);
}

// Looks at the first `count` children only, so that new children may share a name.
Json* FindChild(Json& object, std::string_view path, std::size_t count) {
    const std::string_view whole = path;
    const std::string_view first = TakeName(path);
    for (std::size_t i = 0; i < count; ++i) {
        Json& child = object.Edit("children").EditItems()[i];
        if (!child["name"].IsString()) continue;
        // The whole path is tried first, because a child may still carry a path as its name when
        // it refers to a node of a model.
        if (child["name"].AsString() == whole) return &child;
        // For "Body/Arm" the search goes on for "Arm" inside the first "Body"; later children of
        // that name are not tried.
        if (child["name"].AsString() == first) return FindChild(child, path, child["children"].Items().size());
    }
    return nullptr;
}

void LayOver(Json& object, const Json& patch, int extensions);

void LayChildrenOver(Json& object, const Json& children, int extensions) {
    const std::size_t inherited = object["children"].Items().size();
    for (const Json& child : children.Items()) {
        const std::string name = child.Has("name") ? child["name"].AsString() : "";
        Within(name.empty() ? "(child)" : name, [&] {
            const bool isPath = name.find('/') != std::string::npos;
            // A plain name matches inherited children only, so two new "Coin" entries stay two. A
            // path may also reach children added earlier in this list.
            Json* existing = FindChild(object, name, isPath ? object["children"].Items().size() : inherited);
            if (!existing) {
                // A path that was not found is kept as a child too, for Template's Builder to look
                // up among the model's nodes.
                object.Edit("children").EditItems().push_back(ResolveObject(child, extensions));
                return;
            }
            // Copied before the child changes, since the patch may be named by a path such as
            // "Body/Arm", or bring its template's name, and the child must stay "Arm".
            const Json keptName = (*existing)["name"];
            // With "extends" the inherited child is replaced outright, not merged.
            if (child.Has("extends")) {
                *existing = ResolveObject(child, extensions);
            } else {
                if (child.Has("with")) throw ContentError("\"with\" needs \"extends\" beside it");
                LayOver(*existing, child, extensions);
            }
            existing->Edit("name") = keptName;
        });
    }
}

void LayOver(Json& object, const Json& patch, int extensions) {
    for (const Json::Member& member : patch.Members()) {
        if (member.first == "children") {
            LayChildrenOver(object, member.second, extensions);
        } else if (member.first != "extends" && member.first != "with") {
            Merge(object.Edit(member.first), member.second);
        }
    }
}

Json ResolveObject(const Json& source, int extensions) {
    Json object = Json::Object();
    if (source.Has("extends")) {
        const std::string& address = source["extends"].AsString();
        object = Within(address, [&] { return ResolveFile(JsonFiles::At(address), source["with"], extensions + 1); });
        // Unless it is given a name, an included object is called after its template.
        object.Edit("name") = address.substr(address.rfind('/') + 1);
    } else if (source.Has("with")) {
        throw ContentError("\"with\" needs \"extends\" beside it");
    }
    // Needed without "extends" as well, because it is what resolves the children.
    LayOver(object, source, extensions);
    return object;
}

}  // namespace

Json ResolveTemplate(const Json& source) {
    // With no arguments, each parameter takes its default.
    return ResolveFile(source, {}, 0);
}

}  // namespace engine
