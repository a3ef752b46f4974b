/*
 * Reads the manifest, icon and version resources out of the built executable and compares them
 * with what the program should carry. The fixture maps the file named by the STAKORA_EXE
 * environment variable before each test and releases it afterwards. Resource() copies a resource's
 * raw bytes into a string, which the tests then search or decode.
 */
#include "Assets.h"
#include "IconImage.h"
#include "PictureCodec.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The built program, opened as data: its resources without running it.
class ExeResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("STAKORA_EXE");
        ASSERT_NE(path, nullptr);
        exe = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(exe, nullptr) << path;
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp has failed, and then the handle may still
        // be null.
        if (exe)
            FreeLibrary(exe);
    }

    // Returns an empty string when the resource is not found. The explicit length keeps zero
    // bytes, which binary resources contain.
    std::string Resource(LPCSTR type, LPCSTR name)
    {
        HRSRC r = FindResourceA(exe, name, type);
        if (!r)
            return {};
        HGLOBAL g = LoadResource(exe, r);
        return {static_cast<const char*>(LockResource(g)), SizeofResource(exe, r)};
    }

    HMODULE exe = nullptr;
};

TEST_F(ExeResourcesTest, TheManifestDeclaresDpiAwarenessWindows10AndUtf8)
{
    const std::string m = Resource(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));
    ASSERT_FALSE(m.empty());
    for (const char* want : {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
                             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", ">UTF-8</activeCodePage>"})
        EXPECT_NE(m.find(want), std::string::npos) << want;
}

TEST_F(ExeResourcesTest, TheIconIsTheBuiltInIconPicture)
{
    TBitmap picture;
    ASSERT_TRUE(LoadBmp(IconBmp(), picture));
    const std::vector<uint8_t> want = IconImage(picture);
    // The group names its images by resource id; there is one.
    const std::string group = Resource(MAKEINTRESOURCEA(14), MAKEINTRESOURCEA(1));
    // A 6-byte header and one 14-byte entry, whose last two bytes, at 18 and 19, hold the image id
    // with the low byte first: 1 then 0 gives 1. The uint8_t casts keep a byte above 127 from
    // turning negative.
    ASSERT_EQ(group.size(), 6u + 14u);
    const int id = uint8_t(group[18]) | uint8_t(group[19]) << 8;
    const std::string image = Resource(MAKEINTRESOURCEA(3), MAKEINTRESOURCEA(id));
    EXPECT_EQ(image, std::string(want.begin(), want.end()));
}

TEST_F(ExeResourcesTest, TheVersionNamesTheProgram)
{
    const std::string v = Resource(MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1));
    ASSERT_FALSE(v.empty());
    // VerQueryValueW hands back pointers into this block, so it must outlive value and fixed.
    std::vector<BYTE> block(v.begin(), v.end());
    wchar_t* value = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\OriginalFilename",
                               reinterpret_cast<void**>(&value), &len));
    EXPECT_EQ(std::wstring(value), L"stakora.exe");
    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
}

}  // namespace
