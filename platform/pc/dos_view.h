// The DOS view of the host file system: drive C: over a host directory (the
// root by default), "\" (or "/") separators, code page 866 names over UTF-8
// host names, names matched without regard to case (the exact one wins),
// 8.3 names, attributes and packed DOS times, the current directory and
// drive, and the DOS path routines (FExpand, FSplit, PathValid, ...).
// Paths are code page 866 text of at most 79 characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc::dos {

// The host directory that drive C: shows.
extern std::string DosRoot;

inline constexpr uint8_t faReadOnly = 0x01, faHidden = 0x02, faDirectory = 0x10, faArchive = 0x20;

// A directory search record.
struct TSearchRec {
  uint8_t attr = 0;
  uint32_t time = 0;  // packed DOS date (high word) and time (low word)
  uint32_t size = 0;
  std::string name;  // at most 12 characters
};

// Entries matching a DOS pattern ("DIR\*.MDL"); files (read-only or not)
// always, directories too when `attr` has faDirectory, names starting with
// "." (hidden) only when it has faHidden. ".." is found except at the root.
// Sorted by host name, ".." first. Read-only is the owner's write bit.
std::vector<TSearchRec> FindFiles(std::string_view pattern, uint8_t attr);

// The host path of a DOS path, each name found without regard to case;
// a name that matches nothing is cut to 8.3 as DOS creates it ("LONGNAME1.MDL"
// is "LONGNAME.MDL") and converted. Empty for a drive other than C:.
std::string HostPath(std::string_view dosPath);
// A file name as a program or its user gives it ("DATA.VRK", "SUB\\A.TXT",
// "C:\\X\\A.TXT"): relative names stay relative to the current directory;
// each existing name is found without regard to case, and a file name that
// is not there is cut to 8.3 as in HostPath. Empty for a drive other than C:.
std::string HostFile(std::string_view dosName);
// The DOS path of a host path; empty when it lies outside drive C:.
std::string DosPath(const std::string& hostPath);

std::string FExpand(std::string_view path);
void FSplit(std::string_view path, std::string& dir, std::string& name, std::string& ext);
bool DriveValid(char drive);
bool PathValid(std::string_view path);
bool ValidFileName(std::string_view path);
// The current directory, "\" appended when longer than 3 characters.
std::string GetCurDir();
char GetCurDrive();
bool IsWild(std::string_view s);
bool IsDir(std::string_view s);
// Changes the current directory; false when it does not exist.
bool ChDir(std::string_view path);

// Unpacked DOS date and time.
struct DosDateTime {
  int year, month, day, hour, min, sec;
};
DosDateTime UnpackTime(uint32_t t);
uint32_t PackTime(const DosDateTime& d);

}  // namespace pc::dos
