/*
 * Checks TPosixStore on real files, alone and under a TKeeper: folder making, whole replacement,
 * set-aside names, refused permissions, a failed write and the choice of data folder. Tests that
 * touch files work in a temporary folder made in SetUp and removed in TearDown. Those that need an
 * ordinary user's rights or a file size limit run in a forked child, because such changes cannot
 * be undone or would disturb later tests. A child reports only through its exit status, which the
 * parent then checks.
 */
#include "TKeeper.h"
#include "TPosixStore.h"
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives no bytes, the same as an empty file, so tests that care about
// the difference also ask Exists.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read at once.
void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// lstat looks at the name itself, so a symbolic link counts as existing even when its target does
// not.
bool Exists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

struct PosixStore : ::testing::Test {
    std::string root;
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/stakora-store-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        root = tmpl;
    }
    void TearDown() override
    {
        // Some tests leave the folder at mode 0500, in which nothing can be deleted, so the rights
        // come back before the removal.
        EXPECT_EQ(std::system(("chmod -R u+rwx '" + root + "'; rm -rf '" + root + "'").c_str()), 0);
    }

    // Runs the check in a child process as an ordinary user, whom file
    // permissions bind, where the tests run as root.
    static int AsUser(const std::string& folder, const std::function<bool()>& check)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            if (geteuid() == 0) {
                // The order matters: only root can give the folder away, and after setuid the
                // process may no longer change its group. Status 3 tells a failure here from a
                // failed check.
                if (std::system(("chown -R 65534:65534 '" + folder + "'").c_str()) != 0 || setgid(65534) != 0 ||
                    setuid(65534) != 0)
                    _exit(3);
            }
            // _exit leaves without running the parent's exit handlers or flushing its copied
            // output a second time. A failed EXPECT in the child would not reach the parent, so
            // the check returns a bool instead.
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // 0 means the check held and 1 that it did not. A child ended by a signal gives 100 plus
        // its number, so signal 11 gives 111.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
};

TEST_F(PosixStore, MakesItsFolderOnlyWhenWritingAndReplacesWhole)
{
    // None of the three levels below root exists yet, so a write has to make them all.
    TPosixStore store(root + "/a/b/stakora");
    EXPECT_EQ(store.Read("scores.txt", 100).Status, TStoreRead::Missing);
    std::string error;
    TScoreTable removed;
    // Nothing here deserves a warning, so a warning of any kind fails the test.
    TKeeper keeper(&store, [](const std::string& line) { ADD_FAILURE() << line; });
    keeper.Load();
    EXPECT_TRUE(keeper.Forget([&](const TScoreTable& t) { removed = t; }));
    EXPECT_FALSE(Exists(root + "/a")) << "nothing to keep, yet a folder was made";
    ASSERT_TRUE(store.Write("scores.txt", "one\n", error)) << error;
    ASSERT_TRUE(store.Write("scores.txt", "two\n", error)) << error;
    EXPECT_EQ(Slurp(root + "/a/b/stakora/scores.txt"), "two\n");
    // No half-made file may remain beside the table once it is replaced.
    EXPECT_FALSE(Exists(root + "/a/b/stakora/scores.txt.new"));
    struct stat st {};
    ASSERT_EQ(stat((root + "/a/b/stakora").c_str(), &st), 0);
    // The mask drops the file type bits. Folder and table must be open to their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((root + "/a/b/stakora/scores.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PosixStore, ReadsOnlyPlainFilesOfSoundSize)
{
    TPosixStore store(root);
    mkdir((root + "/folder").c_str(), 0700);
    // The limit passed to Read below is 4096 bytes: exactly that many still fit, while 5000 are
    // refused with the size in the message.
    Put(root + "/big", std::string(5000, 'x'));
    Put(root + "/fits", std::string(4096, 'x'));
    // The target is a file that can be read, so a refusal can only be due to the link itself.
    ASSERT_EQ(symlink((root + "/fits").c_str(), (root + "/link").c_str()), 0);
    const struct {
        const char* name;
        TStoreRead::TStatus status;
        const char* error;
    } cases[] = {
        {"missing", TStoreRead::Missing, ""},
        {"folder", TStoreRead::Unreadable, "is not a file"},
        {"big", TStoreRead::Unreadable, "is too large (5000 bytes)"},
        {"fits", TStoreRead::Read, ""},
        {"link", TStoreRead::Unreadable, "cannot be read (Too many levels of symbolic links)"},
    };
    for (const auto& c : cases) {
        const TStoreRead read = store.Read(c.name, 4096);
        EXPECT_EQ(read.Status, c.status) << c.name;
        EXPECT_EQ(read.Error, c.error) << c.name;
    }
}

TEST_F(PosixStore, SetsAsideBesideEarlierDamageWithoutDeletingIt)
{
    TPosixStore store(root);
    std::string movedTo, error;
    // Each round finds one more name taken: the first goes to .damaged, the second to .2.damaged
    // and the third to .3.damaged.
    for (const char* bytes : {"first", "second", "third"}) {
        Put(root + "/scores.txt", bytes);
        ASSERT_TRUE(store.SetAside("scores.txt", movedTo, error)) << error;
    }
    EXPECT_EQ(movedTo, root + "/scores.txt.3.damaged");
    EXPECT_EQ(Slurp(root + "/scores.txt.damaged"), "first");
    EXPECT_EQ(Slurp(root + "/scores.txt.2.damaged"), "second");
    EXPECT_EQ(Slurp(root + "/scores.txt.3.damaged"), "third");
    EXPECT_FALSE(Exists(root + "/scores.txt"));
}

TEST_F(PosixStore, AFolderInPlaceOfTheTableIsSetAsideAndTheGameKept)
{
    mkdir((root + "/scores.txt").c_str(), 0700);
    // The file inside shows whether the folder was moved with its contents.
    Put(root + "/scores.txt/inside", "x");
    TPosixStore store(root);
    std::vector<std::string> lines;
    TKeeper keeper(&store, [&](const std::string& line) { lines.push_back(line); });
    keeper.Load();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], root + "/scores.txt: is not a file; set aside as " + root + "/scores.txt.damaged");
    EXPECT_EQ(Slurp(root + "/scores.txt.damaged/inside"), "x");
    // Moving the folder away freed the name, so a plain file can now be written there.
    EXPECT_EQ(keeper.Record({10, 1, 1, "2026-12-15"}), 0u);
    EXPECT_TRUE(TScoreTable::Parse(Slurp(root + "/scores.txt")));
}

TEST_F(PosixStore, PermissionsRefusedLeaveTheFilesAsTheyWere)
{
    const std::string table = "stakora scores 1\ngame 10 1 1 2026-12-15\n";
    // A table that cannot be read, in a folder that cannot be written: it
    // can neither be read nor set aside, so it is left alone.
    Put(root + "/scores.txt", table);
    // Root is not bound by these modes, which is why this runs through AsUser. The child owns the
    // files by then and may change their modes.
    const int unreadable = AsUser(root, [&] {
        chmod((root + "/scores.txt").c_str(), 0);
        // Mode 0500 still lets names be looked up, but no file can be made, renamed or deleted in
        // the folder.
        chmod(root.c_str(), 0500);
        TPosixStore store(root);
        int warned = 0;
        TKeeper keeper(&store, [&](const std::string&) { ++warned; });
        keeper.Load();
        const bool shown = keeper.Record({20, 2, 1, "2026-12-15"}) == 0u;
        // The right to read is given back so that Slurp can compare the bytes. The next child also
        // relies on it, as it loads this same table.
        chmod((root + "/scores.txt").c_str(), 0600);
        return shown && warned >= 1 && Slurp(root + "/scores.txt") == table && !Exists(root + "/scores.txt.damaged");
    });
    EXPECT_EQ(unreadable, 0);
    // A table that can be read in a folder that cannot be written: read,
    // shown with the new game, and the file unchanged.
    const int readOnly = AsUser(root, [&] {
        chmod(root.c_str(), 0500);
        TPosixStore store(root);
        std::vector<std::string> lines;
        TKeeper keeper(&store, [&](const std::string& line) { lines.push_back(line); });
        keeper.Load();
        const bool loaded = keeper.Scores().Entries.size() == 1;
        // The new game goes above the loaded 10 in memory although the write fails.
        const bool shown = keeper.Record({20, 2, 1, "2026-12-15"}) == 0u && keeper.Scores().Entries.size() == 2;
        // Loading must be silent, so the one warning has to be about the write.
        return loaded && shown && lines.size() == 1 && lines[0].find("cannot be written") != std::string::npos &&
               Slurp(root + "/scores.txt") == table;
    });
    EXPECT_EQ(readOnly, 0);
}

TEST_F(PosixStore, AFullDiskLeavesTheOldTableWhole)
{
    TPosixStore store(root);
    std::string error;
    // Written before the limit is set, so there is an old table to lose.
    ASSERT_TRUE(store.Write("scores.txt", "old\n", error));
    // A file size limit fails the write part way, as a full disk does.
    const pid_t pid = fork();
    if (pid == 0) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        // Only 8 of the 100 bytes can be written. The limit holds for the child alone.
        const rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string e;
        // The child succeeds, with status 0, when Write reports the failure.
        _exit(store.Write("scores.txt", std::string(100, 'n'), e) ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Slurp(root + "/scores.txt"), "old\n");
    // The part that did get written must be cleaned away too.
    EXPECT_FALSE(Exists(root + "/scores.txt.new"));
}

TEST_F(PosixStore, AHomeThatIsNotThereCostsOnlyTheScore)
{
    // A plain file stands where a parent folder should be, so no folder can be made below it.
    Put(root + "/file", "x");
    TPosixStore store(root + "/file/stakora");
    std::vector<std::string> lines;
    TKeeper keeper(&store, [&](const std::string& line) { lines.push_back(line); });
    keeper.Load();
    EXPECT_EQ(keeper.Record({10, 1, 1, "2026-12-15"}), 0u);
    // Loading from such a path gives no warning; only the failed write does.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], root + "/file/stakora/scores.txt: cannot be written (cannot make the folder " + root +
                            "/file/stakora (Not a directory))");
}

TEST(PosixStoreFolder, FollowsTheDataHomeOfTheEnvironment)
{
    // A null pointer means the variable is unset. An empty or relative data home is passed over
    // for the home folder, and without an absolute home there is no folder at all.
    const struct {
        const char* data;
        const char* home;
        const char* want;
    } cases[] = {
        {"/x/data", "/home/a", "/x/data/stakora"},
        {nullptr, "/home/a", "/home/a/.local/share/stakora"},
        {"relative", "/home/a", "/home/a/.local/share/stakora"},
        {"", "/home/a", "/home/a/.local/share/stakora"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    // The values are copied into strings because setenv and unsetenv may invalidate what getenv
    // returned.
    const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        std::string error;
        EXPECT_EQ(TPosixStore::DataFolder(error), c.want) << (c.data ? c.data : "-") << " " << (c.home ? c.home : "-");
        // An error must be given exactly when no folder is.
        EXPECT_EQ(error.empty(), *c.want != '\0');
    }
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
