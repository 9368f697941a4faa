/*
 * Loads the built shared library at run time and checks its exported names and, through `ldd`,
 * what it links to.
 */
#include "tests/host/support/real_game.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <regex>

namespace ombrevale::testing {
namespace {

constexpr char kLibrary[] = OMBREVALE_LIBRARY;

TEST(Library, ExportsItsHookAndNativeMethodsWhichNeedNoEngine)
{
    const Handle<void, dlclose> library(dlopen(kLibrary, RTLD_NOW));
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(dlsym(library.get(), "ombrevale_start"));

    // Underscores must be escaped before slashes become underscores: `a_b/c` gives `a_1b_c`, while
    // the other order would give `a_1b_1c`.
    const std::string package =
        std::regex_replace(std::regex_replace(OMBREVALE_PACKAGE, std::regex("_"), "_1"), std::regex("/"), "_");
    for (const char* method : {"callSetRewardedVideoCompleted", "callBackOnKeyBack", "callScaleMyView"}) {
        void* symbol = dlsym(library.get(), ("Java_" + package + "_AppActivity_" + method).c_str());
        ASSERT_TRUE(symbol) << method;
        // Both JNI arguments are null, so a method that used them would crash here.
        reinterpret_cast<void (*)(void*, void*)>(symbol)(nullptr, nullptr);
    }
}

TEST(Library, NeedsNeitherSdlNorSqlite)
{
    Process needs({"ldd", kLibrary});
    ASSERT_EQ(needs.exitStatus(), 0);
    EXPECT_THAT(needs.output(), ::testing::Not(::testing::ContainsRegex("SDL|sqlite")));
}

} // namespace
} // namespace ombrevale::testing
