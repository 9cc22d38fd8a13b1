/*
 * Turns an image into PNG bytes by saving it in a temporary directory and reading the file back; a
 * failed save is recorded as a test failure.
 */
#include "GraphicsTestSupport.h"

#include "support/TempDirectory.h"

namespace graphics_test {

std::vector<std::uint8_t> OffscreenGraphics::PngBytes(const platform::Image& image) {
    TempDirectory directory;
    const std::filesystem::path path = directory.Path() / "image.png";
    EXPECT_TRUE(platform::SaveImage(image, path.string(), platform::ImageFileKind::Png));
    const std::string bytes = directory.Read("image.png");
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace graphics_test
