#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef QUILLET_BENCH_DIR
#error "QUILLET_BENCH_DIR must name the bench folder"
#endif

namespace quillet::bench {

// An item list of `rows` rows of every panel kind, in turn: plain, free-size profile, standard-size profile, a tank;
// named materials and a density. The rows are those of bench/five-items.csv, which the list scripts weigh too; the
// import and report benchmarks book them, repeated, with CR LF line ends.
inline std::string ItemListText(long rows)
{
    static const std::vector<std::string> lines = [] {
        std::ifstream in(QUILLET_BENCH_DIR "/five-items.csv");
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                read.push_back(line + "\r\n");
        return read;
    }();
    if (lines.size() < 2)
        return {};
    std::string text = lines[0];
    for (long i = 0; i < rows; ++i)
        text += lines[1 + static_cast<std::size_t>(i) % (lines.size() - 1)];
    return text;
}

}  // namespace quillet::bench
