// Makes every write beyond `bytes` fail for the process, as a full disk does,
// until the guard goes out of scope. The write fails with its own error as
// the programs have it from their start, not by ending the process.
#pragma once

#include <sys/resource.h>

#include "files.h"

namespace ovalto::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    LetWritesFailPastTheSizeLimit();
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace ovalto::testing
