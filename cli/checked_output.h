// Standard output of tarvex-cli as a stream whose every write is checked: the first write that
// fails ends the program with one line on standard error, a closed pipe ends it quietly.
#pragma once

#include <cstdio>

namespace tarvex::cli {

// A stream writing to the file descriptor, line by line on a terminal and in blocks elsewhere as
// standard output does. When it cannot be made the program ends as at a failed write.
std::FILE* OpenCheckedOutput(int fd);

// Writes what is left and closes the stream with its file descriptor; a failure here ends the
// program as a failed write does.
void CloseCheckedOutput(std::FILE* stream);

}  // namespace tarvex::cli
