// bake_pictures IN OUT: every IN/*.svg drawn at its own size into OUT/*.png, skipping those
// whose picture is newer than its drawing.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// True only once the PNG has been written; each failure prints its reason to stderr. The handle is
// released on every path after it has loaded.
bool Draw(const fs::path& svg, const fs::path& png) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (!handle) {
    fmt::print(stderr, "{}: {}\n", svg.string(), error ? error->message : "cannot be read");
    if (error) g_error_free(error);
    return false;
  }
  gdouble width = 0, height = 0;
  // A size below 1 would be cut to zero pixels by the casts below.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width < 1 || height < 1) {
    fmt::print(stderr, "{}: the drawing needs a width and a height in pixels\n", svg.string());
    g_object_unref(handle);
    return false;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  // The viewport keeps the fraction that the surface drops: a width of 24.6 is drawn at 24.6 onto
  // 24 pixels, so the drawing is not rescaled.
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (!drawn) fmt::print(stderr, "{}: {}\n", svg.string(), error ? error->message : "cannot be drawn");
  if (error) g_error_free(error);
  // Nothing is written after a failed drawing, so an earlier picture stays as it was.
  const bool written = drawn && cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
  if (drawn && !written) fmt::print(stderr, "{}: cannot be written\n", png.string());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the UI's SVG drawings into PNG pictures."};
  std::string in, out;
  app.add_option("IN", in, "folder of .svg drawings")->required()->check(CLI::ExistingDirectory);
  app.add_option("OUT", out, "folder for the .png pictures")->required();
  CLI11_PARSE(app, argc, argv);

  // A folder that already exists is no error.
  fs::create_directories(out);
  int failed = 0;
  for (const auto& entry : fs::directory_iterator(in)) {
    // Subfolders are not entered, and the match is case-sensitive, so "lamp.SVG" is passed over.
    if (entry.path().extension() != ".svg") continue;
    // IN/lamp.svg becomes OUT/lamp.png.
    const fs::path png = fs::path(out) / entry.path().filename().replace_extension(".png");
    std::error_code ec;
    // Equal times count as up to date. The existence test comes first, so deleting a picture is
    // enough to have it drawn again.
    if (fs::exists(png) && fs::last_write_time(png, ec) >= fs::last_write_time(entry.path(), ec)) continue;
    // One bad drawing does not stop the rest.
    if (!Draw(entry.path(), png)) ++failed;
  }
  // The count itself is not returned, because an exit status on Linux keeps only 8 bits and 256
  // failures would read as success.
  return failed == 0 ? 0 : 1;
}
