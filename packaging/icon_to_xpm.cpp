// Writes the program's icon as an XPM picture for the desktop entry
// (installed to share/pixmaps), from the same embedded bitmap that the
// program writes next to itself as its .ico file, so that the two never
// differ.
//
//   astroclock_icon_xpm build/astroclock.xpm
//
// The bitmap is read by its own header: width, height, the offset of the
// pixel rows, 4 bits a pixel, rows stored from the bottom up and padded to
// four bytes, a palette of blue, green, red and a zero byte.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "data/embedded_data.h"

namespace {

std::uint32_t Little(std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value * 256 + astroclock::kIconBytes[offset + static_cast<std::size_t>(i)];
  return value;
}

// One character a palette entry.  The first four are the icon's black,
// yellow, red and white, so that the XPM's rows read like a sketch of it.
constexpr std::string_view kPixelCharacters = ".YRWabcdefghijkl";

std::string HexColour(std::size_t entry) {
  const std::size_t at = 54 + 4 * entry;  // blue, green, red, 0
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", astroclock::kIconBytes[at + 2],
                astroclock::kIconBytes[at + 1], astroclock::kIconBytes[at]);
  return text;
}

bool IconXpm(std::string& xpm, std::string& problem) {
  const std::uint32_t width = Little(18, 4);
  const std::uint32_t height = Little(22, 4);
  const std::uint32_t pixels = Little(10, 4);
  std::uint32_t colours = Little(46, 4);
  if (colours == 0) colours = 16;
  if (astroclock::kIconBytes[0] != 'B' || astroclock::kIconBytes[1] != 'M' || Little(28, 2) != 4 ||
      Little(30, 4) != 0 || colours > 16) {
    problem = "the icon is not an uncompressed 4-bit bitmap";
    return false;
  }
  const std::size_t row_bytes = (width * 4 + 31) / 32 * 4;
  if (pixels + row_bytes * height > astroclock::kIconBytes.size()) {
    problem = "the icon's pixel rows run past its end";
    return false;
  }

  std::ostringstream out;
  out << "/* XPM */\n"
      << "static char *astroclock[] = {\n"
      << "\"" << width << " " << height << " " << colours << " 1\",\n";
  for (std::size_t entry = 0; entry < colours; ++entry) {
    out << "\"" << kPixelCharacters[entry] << " c " << HexColour(entry) << "\",\n";
  }
  for (std::uint32_t top = 0; top < height; ++top) {
    const std::size_t start = pixels + row_bytes * (height - 1 - top);
    out << "\"";
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t byte = astroclock::kIconBytes[start + x / 2];
      const unsigned entry = x % 2 == 0 ? byte >> 4 : byte & 15;
      if (entry >= colours) {
        problem = "a pixel names a colour the palette lacks";
        return false;
      }
      out << kPixelCharacters[entry];
    }
    out << "\"" << (top + 1 < height ? ",\n" : "\n");
  }
  out << "};\n";
  xpm = out.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.xpm\n", argv[0]);
    return 2;
  }
  std::string xpm, problem;
  if (!IconXpm(xpm, problem)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], problem.c_str());
    return 1;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << xpm;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
