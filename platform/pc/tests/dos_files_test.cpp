// The DOS view of a temporary directory as drive C: (paths both ways, names
// found whatever their case, searches with attributes) and the host file
// rules: reads that tell their failures apart and the replacing save.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/host_files.h"

namespace {

using namespace pc::literals;
namespace fs = std::filesystem;
namespace dos = pc::dos;
namespace files = pc::files;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class DosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/pcdosXXXXXX";
    root_ = ::mkdtemp(tmpl);
    old_ = fs::current_path();
    dos::DosRoot = root_;
    fs::create_directories(root_ + "/Work/Данные");
    put(root_ + "/Work/model.MDL", "m");
    put(root_ + "/Work/Данные/отчёт.txt", "r");
    put(root_ + "/Work/two.dqr", "lower");
    put(root_ + "/Work/.profile", "h");
    put(root_ + "/Work/bad\xff.txt", "b");
    fs::current_path(root_ + "/Work");
  }
  void TearDown() override {
    fs::current_path(old_);
    dos::DosRoot = "/";
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  std::string root_;
  fs::path old_;
};

TEST_F(DosFilesTest, DosPathsBecomeHostPathsAndBack) {
  struct Case {
    std::string_view dos;
    std::string host;
  } cases[] = {
      {"MODEL.MDL", "/Work/model.MDL"},
      {"c:/work/Model.mdl", "/Work/model.MDL"},
      {"\\WORK\\ДАННЫЕ\\ОТЧЁТ.TXT"_cp, "/Work/Данные/отчёт.txt"},
      {"данные\\..\\two.DQR"_cp, "/Work/two.dqr"},
      {"..\\..\\..", ""},
      {"C:\\", ""},
      {"new.txt", "/Work/new.txt"},
      {"нет\\Файл"_cp, "/Work/нет/Файл"},
      // A new name is cut to 8.3 as DOS creates it, so a listing shows it.
      {"toolongname12.mdl", "/Work/toolongn.mdl"},
      {"Длинноеимя.текст"_cp, "/Work/Длинноеи.тек"},
      {"model.mdlx", "/Work/model.MDL"},
      {"a.b.c", "/Work/a.b.c"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::HostPath(c.dos), root_ + c.host) << c.dos;
  EXPECT_EQ(dos::HostPath("D:\\X.TXT"), "");

  EXPECT_EQ(dos::GetCurDir(), "C:\\WORK\\");
  // Names programs open stay relative unless given from the root.
  EXPECT_EQ(dos::HostFile("MODEL.mdl"), "model.MDL");
  EXPECT_EQ(dos::HostFile("данные\\ОТЧЁТ.TXT"_cp), "Данные/отчёт.txt");
  EXPECT_EQ(dos::HostFile("c:\\work\\TWO.DQR"), root_ + "/Work/two.dqr");
  EXPECT_EQ(dos::HostFile("new.dqr"), "new.dqr");
  EXPECT_EQ(dos::HostFile("Model.MDLX"), "model.MDL");  // found as DOS finds it
  EXPECT_EQ(dos::HostFile("данные\\отчёт_длинный.txt2"_cp), "Данные/отчёт_дл.txt");
  put(root_ + "/Work/longhostname.txt", "l");  // a long host name given whole is still found
  EXPECT_EQ(dos::HostFile("LONGHOSTNAME.TXT"), "longhostname.txt");
  EXPECT_EQ(dos::HostFile("a:new.dqr"), "");                               // only drive C: exists
  EXPECT_EQ(dos::DosPath(root_ + "/Work/Данные"), "C:\\WORK\\Данные"_cp);  // Latin upper-cased only
  EXPECT_EQ(dos::DosPath(root_), "C:\\");
  EXPECT_EQ(dos::DosPath("/elsewhere"), "");
  // An expanded path is cut to 79 characters, as DOS keeps them.
  EXPECT_EQ(dos::FExpand(std::string(100, 'A')).size(), 79u);
  // A cut that leaves "..X" as ".." goes up a level, never above drive C:.
  std::string deep = "C:\\", under;
  for (int i = 0; i < 37; ++i) {
    deep += "D\\";
    if (i < 36) under += "/D";
  }
  EXPECT_EQ(dos::HostPath(deep + "..X"), root_ + under);
  EXPECT_EQ(dos::HostPath("C:\\" + std::string(73, 'N') + "\\..X"), root_);
  EXPECT_TRUE(dos::ChDir("данные"_cp));
  EXPECT_EQ(dos::GetCurDir(), "C:\\WORK\\Данные\\"_cp);
  EXPECT_FALSE(dos::ChDir("\\nowhere"));
}

TEST_F(DosFilesTest, LookupIgnoresCaseAndTheExactNameWins) {
  put(root_ + "/Work/Two.DQR", "mixed");
  struct Case {
    std::string_view typed;
    std::string found;
  } cases[] = {
      {"two.dqr", "two.dqr"},  // exact wins over a case variant
      {"Two.DQR", "Two.DQR"},  // exact
      {"TWO.DQR", "Two.DQR"},  // no exact one: the first variant in byte order
      {"ОТЧЁТ.TXT"_cp, ""},    // in another directory
      {"MODEL.mdl", "model.MDL"}, {"missing.txt", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(files::find_entry(root_ + "/Work", c.typed), c.found);
  EXPECT_EQ(files::resolve(root_ + "/WORK/данные/ОТЧЁТ.TXT"), root_ + "/Work/Данные/отчёт.txt");
  EXPECT_EQ(files::resolve(root_ + "/work/NEW.txt"), root_ + "/Work/NEW.txt");
  // A host name code page 866 cannot show is listed with '?' and still found.
  EXPECT_EQ(files::shown_name("bad\xff.txt"), "bad?.txt");
  EXPECT_EQ(files::find_entry(root_ + "/Work", "BAD?.TXT"), "bad\xff.txt");
  EXPECT_EQ(files::host_name(files::shown_name("Данные")), "Данные");
  // Every code page 866 byte from 0x20 up comes back from its host name (0x7F too).
  std::string all;
  for (int c = 0x20; c < 0x100; ++c) all += static_cast<char>(c);
  all.erase(all.find('/'), 1);
  EXPECT_EQ(files::shown_name(files::host_name(all)), all);
}

TEST_F(DosFilesTest, SearchesGiveAttributesAndShowCaseVariantsOnce) {
  put(root_ + "/Work/TWO.DQR", "upper");
  fs::permissions(root_ + "/Work/model.MDL", fs::perms::owner_write, fs::perm_options::remove);
  auto names = [](std::string_view pattern, uint8_t attr) {
    std::string out;
    for (const dos::TSearchRec& r : dos::FindFiles(pattern, attr))
      out += r.name + (r.attr & dos::faReadOnly ? "(r)" : "") +
             (r.attr & dos::faDirectory ? "(d)" : "") + (r.attr & dos::faHidden ? "(h)" : "") + " ";
    return out;
  };
  EXPECT_EQ(names("*.*", dos::faArchive), "TWO.DQR BAD?.TXT MODEL.MDL(r) ");
  EXPECT_EQ(names("*.*", dos::faDirectory | dos::faHidden),
            "..(d) .PROFILE(h) TWO.DQR BAD?.TXT MODEL.MDL(r) Данные(d) "_cp);
  EXPECT_EQ(names("*.mdl", 0), "MODEL.MDL(r) ");
  EXPECT_EQ(names("данные\\*.*"_cp, 0), "отчёт.TXT "_cp);
  EXPECT_EQ(names("\\*.*", dos::faDirectory), "WORK(d) ");  // no ".." at the root
}

TEST_F(DosFilesTest, ReadsTellTheirFailuresApart) {
  put(root_ + "/Work/closed", "x");
  fs::permissions(root_ + "/Work/closed", fs::perms::none);
  std::string bytes;
  EXPECT_EQ(files::read_file(root_ + "/Work/nothing", bytes), files::ReadStatus::Missing);
  EXPECT_EQ(files::read_file(root_ + "/Work/Данные", bytes), files::ReadStatus::Directory);
  // Neither a named pipe nor a device blocks or streams the reader.
  ASSERT_EQ(::mkfifo((root_ + "/Work/pipe").c_str(), 0644), 0);
  EXPECT_EQ(files::read_file(root_ + "/Work/pipe", bytes), files::ReadStatus::Unreadable);
  EXPECT_EQ(files::read_file("/dev/zero", bytes), files::ReadStatus::Unreadable);
  if (::geteuid() != 0) {
    EXPECT_EQ(files::read_file(root_ + "/Work/closed", bytes), files::ReadStatus::Unreadable);
  }
  EXPECT_EQ(files::read_file(root_ + "/WORK/TWO.DQR", bytes), files::ReadStatus::Ok);
  EXPECT_EQ(bytes, "lower");
  put(root_ + "/Work/long", "0123456789");
  EXPECT_EQ(files::read_file(root_ + "/Work/long", bytes, 4), files::ReadStatus::Ok);
  EXPECT_EQ(bytes, "0123");
}

TEST_F(DosFilesTest, SaveRules) {
  const std::string w = root_ + "/Work/";
  auto mode = [](const std::string& p) { return fs::status(p).permissions() & fs::perms::mask; };

  // Bytes go out as given.
  const std::string binary("a\0\xff\r\n", 5);
  EXPECT_EQ(files::save_file(w + "bin", binary), files::SaveStatus::Ok);
  EXPECT_EQ(slurp(w + "bin"), binary);

  // A case variant is replaced, not joined by a second name.
  EXPECT_EQ(files::save_file(w + "TWO.DQR", "new"), files::SaveStatus::Ok);
  EXPECT_EQ(slurp(w + "two.dqr"), "new");
  EXPECT_FALSE(fs::exists(w + "TWO.DQR"));

  // Through a link (even a dangling one) into the file it names; mode kept.
  put(w + "target", "old");
  fs::permissions(w + "target", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("target", w + "link");
  EXPECT_EQ(files::save_file(w + "link", "via link"), files::SaveStatus::Ok);
  EXPECT_TRUE(fs::is_symlink(w + "link"));
  EXPECT_EQ(slurp(w + "target"), "via link");
  EXPECT_EQ(mode(w + "target"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("later", w + "dangling");
  EXPECT_EQ(files::save_file(w + "dangling", "made"), files::SaveStatus::Ok);
  EXPECT_EQ(slurp(w + "later"), "made");

  // A read-only target is refused with its bytes and mode unchanged, even for root.
  put(w + "ro", "keep");
  fs::permissions(w + "ro", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(files::is_read_only(w + "RO"));
  EXPECT_EQ(files::save_file(w + "RO", "lost"), files::SaveStatus::ReadOnly);
  EXPECT_EQ(slurp(w + "ro"), "keep");
  EXPECT_EQ(mode(w + "ro"), fs::perms::owner_read | fs::perms::group_read);

  // Hard links stay one file.
  put(w + "a", "one");
  fs::create_hard_link(w + "a", w + "b");
  EXPECT_EQ(files::save_file(w + "a", "both"), files::SaveStatus::Ok);
  EXPECT_EQ(slurp(w + "b"), "both");

  // A missing directory cannot take the file; a directory is no file.
  EXPECT_EQ(files::save_file(w + "nowhere/x", "x"), files::SaveStatus::CannotCreate);
  EXPECT_EQ(files::save_file(w + "Данные", "x"), files::SaveStatus::CannotCreate);

  // No temporary is left behind.
  for (const auto& e : fs::directory_iterator(w))
    EXPECT_EQ(e.path().filename().string().find(".XX"), std::string::npos);
}

// Runs `saves` as an ordinary user: root may write any directory, so under
// root it runs in a child that has given up root; the statuses come back.
std::vector<files::SaveStatus> AsOrdinaryUser(
    const std::string& tree, const std::function<std::vector<files::SaveStatus>()>& saves) {
  if (::geteuid() != 0) return saves();
  constexpr uid_t kNobody = 65534;
  for (const auto& e : fs::recursive_directory_iterator(tree))
    if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return {};
  if (::chown(tree.c_str(), kNobody, kNobody) != 0) return {};
  int fds[2];
  if (::pipe(fds) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(1);
    std::string out;
    for (files::SaveStatus st : saves()) out += static_cast<char>('0' + static_cast<int>(st));
    ssize_t n = ::write(fds[1], out.data(), out.size());
    ::_exit(n == static_cast<ssize_t>(out.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string got;
  char buf[16];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::vector<files::SaveStatus> out;
  for (char c : got) out.push_back(static_cast<files::SaveStatus>(c - '0'));
  return out;
}

TEST_F(DosFilesTest, WritableFileInAClosedDirectoryIsWrittenInPlace) {
  const std::string d = root_ + "/Work/Данные";
  auto got = AsOrdinaryUser(root_, [&] {
    fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
    return std::vector<files::SaveStatus>{files::save_file(d + "/отчёт.txt", "in place"),
                                          files::save_file(d + "/new.txt", "x")};
  });
  EXPECT_EQ(got, (std::vector<files::SaveStatus>{files::SaveStatus::Ok,
                                                 files::SaveStatus::CannotCreate}));
  EXPECT_EQ(slurp(d + "/отчёт.txt"), "in place");
  fs::permissions(d, fs::perms::owner_all);
}

TEST_F(DosFilesTest, FailedWriteKeepsTheOldFile) {
  // A file size limit makes every write past 8 bytes fail, as a full disk would.
  const std::string w = root_ + "/Work/";
  put(w + "kept", "old");
  put(w + "linked", "old");
  fs::create_hard_link(w + "linked", w + "other");
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  small.rlim_cur = 8;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const std::string big(64, 'x');
  auto replaced = files::save_file(w + "kept", big);
  auto inPlace = files::save_file(w + "linked", big);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_EQ(replaced, files::SaveStatus::WriteFailed);
  EXPECT_EQ(inPlace, files::SaveStatus::WriteFailed);
  EXPECT_EQ(slurp(w + "kept"), "old");
  EXPECT_EQ(slurp(w + "other"), "old");
  for (const auto& e : fs::directory_iterator(w))
    EXPECT_EQ(e.path().filename().string().find(".kept."), std::string::npos);
}

}  // namespace
