/*
 * Checks TWin32Store on real files, alone and under a TKeeper, with the rules of the POSIX tests
 * plus two threads writing at once. Paths are UTF-8 strings, as the store takes them, and the
 * helpers turn them into wide strings for the system calls. The fixture makes a fresh temporary
 * folder but not the Stakora folder in it, so tests can see when the store makes that one. The
 * last test changes the process's own APPDATA and puts it back.
 */
#include "TKeeper.h"
#include "TWin32Store.h"
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <windows.h>

namespace {

// The first call only counts the wide characters and the second fills them in. The length is
// passed in, so no terminating zero is counted.
std::wstring Wide(const std::string& text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), n);
    return wide;
}

bool Exists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// Reads at most 65536 bytes, far more than these tests write. A file that cannot be opened gives a
// text of its own, so it cannot pass for an empty one.
std::string Slurp(const std::string& path)
{
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(missing)";
    std::string bytes(65536, '\0');
    DWORD n = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &n, nullptr);
    CloseHandle(file);
    bytes.resize(n);
    return bytes;
}

void Put(const std::string& path, const std::string& bytes)
{
    // CREATE_ALWAYS replaces an earlier file but makes no folders, so the folder has to exist
    // already.
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // noted.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &n, nullptr);
    CloseHandle(file);
}

// A folder of its own under the temporary folder, its Stakora folder not yet
// made.
struct Win32Store : ::testing::Test {
    std::string root, folder;
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        wchar_t name[MAX_PATH];
        // With 0 as its number this call picks a free name and creates a file under it. That file
        // has to go before a folder can take the name.
        ASSERT_NE(GetTempFileNameW(temp, L"stk", 0, name), 0u);
        DeleteFileW(name);
        ASSERT_TRUE(CreateDirectoryW(name, nullptr));
        // A length of -1 makes the count include the terminating zero, hence n - 1 characters for
        // the string.
        const int n = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
        root.assign(size_t(n - 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, name, -1, root.data(), n, nullptr, nullptr);
        folder = root + "\\Stakora";
    }
    void TearDown() override { Remove(Wide(root)); }
    // Empties the folder from the bottom up, since RemoveDirectoryW takes only an empty one.
    static void Remove(const std::wstring& path)
    {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // Every folder lists itself and its parent; following them would never end or
                // would climb out of the test folder. The continue still runs the loop's
                // condition, which moves on to the next name.
                if (name == L"." || name == L"..")
                    continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Remove(path + L"\\" + name);
                else
                    DeleteFileW((path + L"\\" + name).c_str());
            } while (FindNextFileW(search, &found));
            // The search is closed first, as an open search handle can keep the folder from being
            // removed.
            FindClose(search);
        }
        EXPECT_TRUE(RemoveDirectoryW(path.c_str()));
    }
};

TEST_F(Win32Store, MakesItsFolderOnlyWhenWritingAndReplacesWhole)
{
    TWin32Store store(folder);
    EXPECT_EQ(store.Where("scores.txt"), folder + "\\scores.txt");
    EXPECT_EQ(store.Read("scores.txt", 100).Status, TStoreRead::Missing);
    TKeeper keeper(&store, [](const std::string& line) { ADD_FAILURE() << line; });
    keeper.Load();
    EXPECT_TRUE(keeper.Forget([](const TScoreTable&) {}));
    // Neither the read, the load nor the forgetting may make the folder; only the first write
    // does.
    EXPECT_FALSE(Exists(folder)) << "nothing to keep, yet a folder was made";
    std::string error;
    ASSERT_TRUE(store.Write("scores.txt", "one\n", error)) << error;
    EXPECT_TRUE(Exists(folder));
    // The carriage return shows that bytes are written and read as they are, without line end
    // translation.
    ASSERT_TRUE(store.Write("scores.txt", "two\r\n", error)) << error;
    EXPECT_EQ(Slurp(folder + "\\scores.txt"), "two\r\n");
    EXPECT_FALSE(Exists(folder + "\\scores.txt.new"));
    const TStoreRead read = store.Read("scores.txt", 100);
    EXPECT_EQ(read.Status, TStoreRead::Read);
    EXPECT_EQ(read.Bytes, "two\r\n");
}

TEST_F(Win32Store, KeepsTheTableAndTheSettingWholeForTheNextGame)
{
    TWin32Store store(folder);
    const std::vector<TScoreEntry> games = {
        {500, 4, 1, "2026-12-15"}, {9000, 60, 7, "2026-12-14"}, {1200, 10, 2, "2026-01-31"}};
    {
        // This keeper is gone by the end of the block, before the next one loads, as when a game
        // is closed and started again.
        TKeeper keeper(&store, [](const std::string& line) { ADD_FAILURE() << line; });
        keeper.Load();
        for (const auto& game : games)
            EXPECT_TRUE(keeper.Record(game));
        keeper.Keep(Setting::TileSet, 2);
    }
    TKeeper next(&store, [](const std::string& line) { ADD_FAILURE() << line; });
    next.Load();
    // Best first: 9000, 1200, 500, though they were recorded as 500, 9000, 1200.
    const std::vector<TScoreEntry> want = {games[1], games[2], games[0]};
    EXPECT_EQ(next.Scores().Entries, want);
    EXPECT_EQ(next.Settings().Get(Setting::TileSet), 2);
    // The bytes in the file must be exactly the text of the table that was read from them.
    EXPECT_EQ(Slurp(folder + "\\scores.txt"), next.Scores().Text());
}

TEST_F(Win32Store, ADamagedTableIsSetAsideAndANewOneStarted)
{
    // Put makes no folders, so the test makes the one the store would otherwise make at its first
    // write.
    CreateDirectoryW(Wide(folder).c_str(), nullptr);
    Put(folder + "\\scores.txt", "stakora scores 1\ngame lots\n");
    // The first set-aside name is already taken, so the new damage must go to the next one, with
    // .2 in it, and leave this file alone.
    Put(folder + "\\scores.txt.damaged", "earlier");
    TWin32Store store(folder);
    std::vector<std::string> lines;
    TKeeper keeper(&store, [&](const std::string& line) { lines.push_back(line); });
    keeper.Load();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("set aside as " + folder + "\\scores.txt.2.damaged"), std::string::npos) << lines[0];
    EXPECT_EQ(Slurp(folder + "\\scores.txt.2.damaged"), "stakora scores 1\ngame lots\n");
    EXPECT_EQ(Slurp(folder + "\\scores.txt.damaged"), "earlier");
    EXPECT_TRUE(keeper.Scores().Empty());
    // The damaged name is free again, so the game is first in a new table that is written to disk.
    EXPECT_EQ(keeper.Record({10, 1, 1, "2026-12-15"}), 0u);
    const auto kept = TScoreTable::Parse(Slurp(folder + "\\scores.txt"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Entries.size(), 1u);
}

// Two copies adding games at once through their own lock handles: each
// reads the table afresh under the lock, so neither loses the other's. One
// round without the lock loses a game only now and then, so there are a few.
TEST_F(Win32Store, TwoWritersAtOnceLoseNoScore)
{
    for (int round = 0; round < 5; ++round) {
        // Each round starts without a table. In the first round there is no folder either, and the
        // failed delete does no harm.
        DeleteFileW(Wide(folder + "\\scores.txt").c_str());
        // Both threads may warn at the same time, and a vector cannot take two writers at once.
        std::mutex warned;
        std::vector<std::string> lines;
        // Each thread has a store and keeper of its own, so the two share nothing but the files
        // and the list of warnings.
        const auto play = [&](int32_t first) {
            TWin32Store store(folder);
            TKeeper keeper(&store, [&](const std::string& line) {
                const std::lock_guard hold(warned);
                lines.push_back(line);
            });
            keeper.Load();
            // A start of 100 records 100, 102 up to 108, and a start of 101 records 101, 103 up to
            // 109. Together that is ten games, just what a table holds, so none can drop off by
            // rank.
            for (int32_t i = 0; i < 5; ++i)
                keeper.Record({first + 2 * i, 1, 1, "2026-12-15"});
        };
        std::thread a(play, 100), b(play, 101);
        a.join();
        b.join();
        // Both threads have ended, so the list can be read without the mutex.
        EXPECT_EQ(lines, std::vector<std::string>{});
        const auto kept = TScoreTable::Parse(Slurp(folder + "\\scores.txt"));
        ASSERT_TRUE(kept);
        std::vector<int32_t> scores;
        for (const auto& entry : kept->Entries)
            scores.push_back(entry.Score);
        // A number missing here is a game one thread wrote over. An ASSERT stops at the first bad
        // round.
        ASSERT_EQ(scores, (std::vector<int32_t>{109, 108, 107, 106, 105, 104, 103, 102, 101, 100})) << "round " << round;
    }
}

TEST(Win32StoreFolder, IsStakoraInTheRoamingAppData)
{
    wchar_t saved[MAX_PATH];
    // The result is 0 when APPDATA is not set, and the last line then removes the variable instead
    // of restoring a value.
    const DWORD had = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH);
    std::string error;
    SetEnvironmentVariableW(L"APPDATA", L"C:\\Users\\p\\AppData\\Roaming");
    EXPECT_EQ(TWin32Store::DataFolder(error), "C:\\Users\\p\\AppData\\Roaming\\Stakora");
    EXPECT_EQ(error, "");
    // A null value deletes the variable, which must give an empty folder and a reason that can be
    // shown.
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    EXPECT_EQ(TWin32Store::DataFolder(error), "");
    EXPECT_EQ(error, "no folder to keep scores in (APPDATA is not set)");
    SetEnvironmentVariableW(L"APPDATA", had ? saved : nullptr);
}

}  // namespace
