#include "platform/sdl/window_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A machine without a graphics device gets SDL's software renderer instead of an OpenGL that
// would only be a software rasteriser; the devices are told by their nodes under /dev.
TEST(WindowRenderer, GraphicsHardwareIsToldByItsDeviceNodes) {
    struct Case {
        const char* what;
        std::vector<std::string> nodes;  // files made under the fake /dev
        bool hardware;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"an empty dri folder", {"dri/.keep"}, false},
        {"a DRM card", {"dri/card0"}, true},
        {"only a render node", {"dri/renderD128"}, true},
        {"a vendor's device", {"nvidia0"}, true},
        {"unrelated devices", {"null", "tty0", "dri/by-path"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dev = fs::path(::testing::TempDir()) / ("hollowmere_dev_" + std::to_string(getpid()));
        fs::remove_all(dev);
        fs::create_directories(dev);
        for (const std::string& node : c.nodes) {
            fs::create_directories((dev / node).parent_path());
            std::ofstream(dev / node) << "";
        }
        EXPECT_EQ(HasGraphicsHardware(dev), c.hardware);
        fs::remove_all(dev);
    }
    EXPECT_FALSE(HasGraphicsHardware("/no/such/folder"));
}
