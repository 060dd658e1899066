/*
 * Reads the anchor point from an SVG's root element and turns it into fractions of the picture's
 * size. ReadSvgPivot takes the drawing area from the viewBox or, failing that, from width and
 * height, using ParseNumbers and ParseLength for the attribute texts. A missing pivot is a normal
 * result; a malformed one throws.
 */
#include "tools/atlas/svg_pivot.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools::atlas {
namespace {

std::vector<double> ParseNumbers(const std::string& text) {
    std::string spaced = text;
    // SVG number lists may use commas or spaces, so "32,56" and "32 56" read the same.
    for (char& c : spaced) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream in(spaced);
    // The classic locale keeps the point as decimal sign whatever the program's global locale is.
    in.imbue(std::locale::classic());
    std::vector<double> numbers;
    double value = 0;
    while (in >> value) {
        numbers.push_back(value);
    }
    // Stopping before the end means a word did not parse. The numbers read so far are dropped as
    // well, so the callers' count checks reject the whole text.
    if (!in.eof()) {
        return {};  // a word that is not a number
    }
    return numbers;
}

// Plain user-unit lengths only ("64", "64px"); the sprite sources never use other units
// on the root element, and guessing a conversion would silently move the pivot.
std::optional<double> ParseLength(const char* text) {
    std::string value = text;
    // "64px" becomes "64". Other units stay in place and fail to parse: "100%" stops at the
    // percent sign and gives nothing.
    if (value.size() > 2 && value.ends_with("px")) {
        value.resize(value.size() - 2);
    }
    std::vector<double> numbers = ParseNumbers(value);
    if (numbers.size() != 1) {
        return std::nullopt;
    }
    return numbers[0];
}

}  // namespace

std::optional<Pivot> ReadSvgPivot(const std::filesystem::path& svgFile) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(svgFile.c_str());
    if (!parsed) {
        throw std::runtime_error(svgFile.string() + ": cannot read SVG: " + parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "svg") {
        throw std::runtime_error(svgFile.string() + ": the root element is not <svg>");
    }
    const pugi::xml_attribute pivotAttribute = root.attribute("data-pivot");
    if (!pivotAttribute) {
        // Returns before the size is looked at, so a drawing without a pivot needs neither viewBox
        // nor width and height.
        return std::nullopt;
    }
    const std::vector<double> pivot = ParseNumbers(pivotAttribute.value());
    if (pivot.size() != 2) {
        throw std::runtime_error(svgFile.string() + ": data-pivot must be two numbers \"x y\", not \"" +
                                 pivotAttribute.value() + "\"");
    }

    double minX = 0;
    double minY = 0;
    double width = 0;
    double height = 0;
    if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
        const std::vector<double> box = ParseNumbers(viewBox.value());
        // The positive size also keeps the division at the end from dividing by zero.
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
            throw std::runtime_error(svgFile.string() +
                                     ": viewBox must be four numbers with a positive size");
        }
        minX = box[0];
        minY = box[1];
        width = box[2];
        height = box[3];
    } else {
        // A missing attribute reads as an empty string, which ParseLength turns into nothing, so
        // it ends in the same error as a bad length.
        const std::optional<double> w = ParseLength(root.attribute("width").as_string());
        const std::optional<double> h = ParseLength(root.attribute("height").as_string());
        if (!w || !h || *w <= 0 || *h <= 0) {
            throw std::runtime_error(svgFile.string() +
                                     ": data-pivot needs a viewBox or a plain width and height");
        }
        width = *w;
        height = *h;
    }
    // The origin is subtracted first because a viewBox need not start at 0: with "-32 0 64 64" and
    // pivot "0 56" the result is 32 / 64 = 0.5 and 56 / 64 = 0.875. The values are not clamped, so
    // a pivot outside the drawing falls outside 0 to 1.
    return Pivot{(pivot[0] - minX) / width, (pivot[1] - minY) / height};
}

}  // namespace tools::atlas
