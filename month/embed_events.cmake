# Writes the shipped events file into a C++ source as bytes: cmake -DIN=... -DOUT=... -P this.
file(READ "${IN}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REGEX REPLACE "(([^,]*,){16})" "\\1\n  " bytes "${bytes}")
file(SIZE "${IN}" size)
file(WRITE "${OUT}.new" "// Generated from resources/events/iran.tsv by month/embed_events.cmake.\n#include <cstddef>\n\nnamespace tarvex::month {\nextern const char kShippedEventsBytes[];\nextern const std::size_t kShippedEventsSize;\nconst char kShippedEventsBytes[] = {\n  ${bytes}'\\0'};\nconst std::size_t kShippedEventsSize = ${size};\n}  // namespace tarvex::month\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
