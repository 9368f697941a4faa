/*
 * Plans the cutting of an SVG sheet into PNG pictures, and cuts it. Planning checks the
 * references, gathers the contents of all files involved as ingredients and lists the output
 * names, but draws nothing. When the job runs, it loads the sheet afresh and, for each picture,
 * narrows the view to its box, passes the document to librsvg as text, renders the one element and
 * writes the encoded result. Boxes are kept in design points and become pixels only when the
 * surface and viewport are made.
 */
#include "sheets.h"

#include "files.h"
#include "png_encoder.h"
#include "references.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr double kPixelsPerPoint = 2;

struct Picture {
    std::string id;
    RsvgRectangle box;

    [[nodiscard]] std::string fileName() const { return id + ".png"; }
};

// The release function is part of the type, so the pointer carries no deleter of its own, and it
// is not called for null.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Rounds to the nearest pixel: 10.25 points are 20.5 pixels and become 21.
int pixels(double points)
{
    return static_cast<int>(std::lround(points * kPixelsPerPoint));
}

[[noreturn]] void fail(GError* error)
{
    // Frees the error as the exception leaves; by then the exception has its own copy of the
    // message.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "librsvg failed");
}

RsvgRectangle boxOf(pugi::xml_node element)
{
    // A missing attribute reads as 0. For a width or height picturesOn() refuses that, while a
    // missing x or y puts the box at the origin.
    const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

std::vector<Picture> picturesOn(const pugi::xml_document& sheet)
{
    std::vector<Picture> pictures;
    for (const pugi::xml_node element : sheet.document_element().children("svg")) {
        Picture picture{element.attribute("id").value(), boxOf(element)};
        if (picture.id.empty())
            continue;
        // Tested after rounding, since a width of 0.2 points is above zero but gives no pixel.
        if (pixels(picture.box.width) <= 0 || pixels(picture.box.height) <= 0)
            throw std::runtime_error(fmt::format("the picture \"{}\" needs a width and a height", picture.id));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

pugi::xml_document load(const fs::path& sheet)
{
    // The blanks between the spans of a text count.
    pugi::xml_document document;
    if (const auto result = document.load_file(sheet.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result)
        throw std::runtime_error(result.description());
    return document;
}

/// Opens the sheet with its view narrowed to one box. librsvg makes a layer as large as the view for every filter, mask
/// and translucent group, so a view of the whole sheet would be slow, and would cut off what lies beside it.
Owned<RsvgHandle, g_object_unref> openView(const fs::path& file, pugi::xml_document& sheet, const RsvgRectangle& box)
{
    // The same document comes here once for each picture, so the viewBox of the one before must go
    // first. The width and height would still state the size of the whole sheet.
    pugi::xml_node root = sheet.document_element();
    for (const char* name : {"width", "height", "viewBox"})
        root.remove_attribute(name);
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    std::ostringstream stream;
    // Raw output adds no indentation, which could change the blanks in a text.
    sheet.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();

    // The stream neither copies nor frees the text, so `text` has to outlive the reading, which
    // the synchronous call below finishes.
    const Owned<GInputStream, g_object_unref> input(
        g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
    // The document comes from memory, so librsvg needs the sheet's own place to resolve relative
    // references.
    const Owned<GFile, g_object_unref> base(g_file_new_for_path(file.c_str()));
    GError* error = nullptr;
    RsvgHandle* view =
        rsvg_handle_new_from_stream_sync(input.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!view)
        fail(error);
    return Owned<RsvgHandle, g_object_unref>(view);
}

std::string cut(RsvgHandle* view, const Picture& picture)
{
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(picture.box.width), pixels(picture.box.height)));
    // Cairo answers a failure with a surface in an error state, not with null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("the picture \"{}\" is too large", picture.id));

    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Left unrounded so that the scale stays exactly two: a width of 10.25 points fills 20.5 of
    // the surface's 21 columns.
    const RsvgRectangle viewport{0, 0, picture.box.width * kPixelsPerPoint, picture.box.height * kPixelsPerPoint};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(view, context.get(), ("#" + picture.id).c_str(), &viewport, &error))
        fail(error);
    return encodePng(surface.get());
}

void cutAll(const fs::path& file, const fs::path& folder)
{
    pugi::xml_document sheet = load(file);
    for (const Picture& picture : picturesOn(sheet))
        writeFile(folder / picture.fileName(), cut(openView(file, sheet, picture.box).get(), picture));
}

} // namespace

Job planSheet(const fs::path& sheet)
{
    Job job{.source = sheet.filename()};
    // The set is sorted, so unchanged files give the same ingredients in each run.
    for (const fs::path& file : followReferences(sheet))
        job.ingredients += readFile(file);

    for (const Picture& picture : picturesOn(load(sheet)))
        job.outputs.push_back(picture.fileName());
    // The job keeps just the path and parses the sheet again, because openView() changes the
    // document it works on.
    job.run = [sheet](const fs::path& folder) { cutAll(sheet, folder); };
    return job;
}

} // namespace bake
