// color_tables: the table the colour file reader makes of each file named,
// one line per file ("name: slot values"), so that the Linux and the Windows
// reader can be compared over the same files:
//   color_tables FILE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "colors/color_file.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "color_tables: cannot read " << path << "\n";
            return 1;
        }
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const bool whole = bytes.size() <= sorbel::colors::kMaxFileBytes;
        if (!whole) bytes.resize(sorbel::colors::kMaxFileBytes);
        // The name alone: the folders differ from one system to the other.
        std::cout << path.substr(path.find_last_of("/\\") + 1) << ":";
        for (const std::int32_t value : sorbel::colors::ReadColorFile(bytes, whole)) std::cout << ' ' << value;
        std::cout << '\n';
    }
    return 0;
}
