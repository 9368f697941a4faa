/*
 * Finds the files that an SVG sheet is drawn from by walking from shape to shape, and throws where
 * a reference leads nowhere. The walk starts at the sheet's root; a target leads to a file, which
 * is parsed once and indexed by id, and then to the one element named, which is walked in turn. Of
 * a library, therefore, only the shapes in use are followed, along with the files its style sheets
 * name. Elements already followed are remembered, so shapes that refer to each other in a circle
 * do not keep the walk going.
 */
#include "references.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace bake {
namespace {

/// Calls `visit` for an element and for every element inside it.
void forEachElement(pugi::xml_node element, const auto& visit)
{
    visit(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

/// Adds the target of each `url(...)` in a text.
void addUrls(std::string_view text, std::vector<std::string>& targets)
{
    // A value such as url('#sky') gives #sky. Each round cuts the text off behind the opening it
    // found, so a value with several urls gives them all.
    constexpr std::string_view kOpening = "url(";
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
        text.remove_prefix(at + kOpening.size());
        std::string target(text.substr(0, text.find(')')));
        std::erase_if(target, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        targets.push_back(std::move(target));
    }
}

// An href, with or without a namespace prefix, is a target as it stands. Other attributes are
// searched for url(...), which covers fills, masks and inline styles alike.
std::vector<std::string> targetsOf(pugi::xml_node element)
{
    std::vector<std::string> targets;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::string_view(attribute.name()).ends_with("href"))
            targets.emplace_back(attribute.value());
        else
            addUrls(attribute.value(), targets);
    }
    if (std::string_view(element.name()) == "style")
        addUrls(element.child_value(), targets);
    return targets;
}

// The constructor does the whole walk, so `files` is complete as soon as the object exists, and a
// faulty sheet yields no object at all.
class Walk {
public:
    explicit Walk(const fs::path& sheet) : sheet(sheet) { followAllIn(open(sheet).xml.document_element(), sheet); }

    std::set<fs::path> files;

private:
    struct Document {
        pugi::xml_document xml;
        std::map<std::string, pugi::xml_node> elements;
    };

    const Document& open(const fs::path& file)
    {
        const auto [place, isNew] = documents.try_emplace(file);
        Document& document = place->second;
        if (!isNew)
            return document;

        const std::string name = file.filename();
        if (const auto result = document.xml.load_file(file.c_str()); !result)
            throw std::runtime_error(fmt::format("{} at byte {} of {}", result.description(), result.offset, name));
        files.insert(file);
        forEachElement(document.xml.document_element(), [&](pugi::xml_node element) {
            const std::string id = element.attribute("id").value();
            if (!id.empty() && !document.elements.emplace(id, element).second)
                throw std::runtime_error(fmt::format("the id \"{}\" is given twice in {}", id, name));
            // A file's style sheets apply to whichever of its shapes is used.
            if (std::string_view(element.name()) == "style")
                for (const std::string& target : targetsOf(element))
                    if (target.find('#') == target.npos)
                        follow(target, file);
        });
        return document;
    }

    void followAllIn(pugi::xml_node shape, const fs::path& file)
    {
        // The mark is set before the contents are visited; set afterwards, it would not stop a
        // circle of references.
        if (!followed.insert(shape).second)
            return;
        forEachElement(shape, [&](pugi::xml_node element) {
            for (const std::string& target : targetsOf(element))
                follow(target, file);
        });
    }

    void follow(const std::string& target, const fs::path& from)
    {
        const std::string fromName = from.filename();
        const auto hash = target.find('#');
        if (hash == 0 && from != sheet)
            throw std::runtime_error(fmt::format(
                "a shape used from {0} refers to a bare \"{1}\"; it must say \"{0}{1}\"", fromName, target));

        // From art/a.svg, the target lib.svg#leaf has its hash at 7 and gives the file art/lib.svg
        // and the id leaf. Without a hash the whole target is the file's name.
        const fs::path file = hash == 0 ? from : from.parent_path() / target.substr(0, hash);
        if (!fs::is_regular_file(file))
            throw std::runtime_error(fmt::format("{} refers to \"{}\", but there is no such file", fromName, target));
        files.insert(file);
        // A reference to a file as a whole, such as an image, makes it count as a source, but it
        // is not parsed.
        if (hash == target.npos)
            return;

        const auto& elements = open(file).elements;
        const auto found = elements.find(target.substr(hash + 1));
        if (found == elements.end())
            throw std::runtime_error(fmt::format("{} refers to \"{}\", but there is no such id", fromName, target));
        followAllIn(found->second, file);
    }

    fs::path sheet;
    // Entries of a map stay where they are when others are added, so the references that open()
    // returns and the nodes in `followed` remain valid while more files are loaded.
    std::map<fs::path, Document> documents;
    std::set<pugi::xml_node> followed;
};

} // namespace

std::set<fs::path> followReferences(const fs::path& sheet)
{
    return Walk(sheet).files;
}

} // namespace bake
