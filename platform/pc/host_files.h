// Files on the host as DOS programs expect them: names found without regard
// to case (the exact name wins), whole-file reads that tell their failures
// apart, and the one replacing save every program uses, which never leaves
// a half-written file behind and honours the read-only attribute.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace pc::files {

// DOS folding of code page 866 letters (Latin and Cyrillic) to lower case.
unsigned char fold_case(unsigned char c);
// Host (UTF-8) name shown in code page 866; what it cannot show becomes '?'.
std::string shown_name(std::string_view host);
// Code page 866 text as a host name.
std::string host_name(std::string_view cp866);
// True when the host name shows as the code page 866 name, case ignored.
bool same_name(std::string_view host, std::string_view cp866);

// DOS wildcards '*' and '?' over code page 866 names, case ignored; as on
// DOS, "name.*" also takes a name without an extension.
bool wildcard_match(std::string_view pattern, std::string_view name);
bool has_wildcard(std::string_view s);

// The entry of host directory `dir` named `cp866` (case ignored): the exact
// host name when it exists, else the first case variant in byte order;
// empty when there is none.
std::string find_entry(const std::string& dir, std::string_view cp866);

// `path` (UTF-8) with every existing component replaced by the host name it
// matches without regard to case; components that match nothing are kept.
std::string resolve(const std::string& path);

// The DOS read-only attribute: a file without its owner's write bit.
bool is_read_only(const std::string& path);

enum class ReadStatus { Ok, Missing, Directory, Unreadable, ReadFailed };
// Reads at most `limit` bytes of the file at `path` (looked up by resolve()).
ReadStatus read_file(const std::string& path, std::string& bytes,
                     std::size_t limit = std::numeric_limits<std::size_t>::max());

enum class SaveStatus { Ok, ReadOnly, CannotCreate, WriteFailed };
// Replaces the file at `path` (looked up by resolve(), so a case variant is
// replaced, and through a symbolic link its target) with `bytes`: written to
// a temporary beside it, flushed and renamed over it, keeping its mode. A
// read-only target is refused. A file with more than one hard link, or one
// whose directory takes no temporary while the file is writable, is
// rewritten in place, its old bytes put back if the write fails.
SaveStatus save_file(const std::string& path, std::string_view bytes);

}  // namespace pc::files
