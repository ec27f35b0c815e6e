#pragma once
// Text widths for fitting a column of thousands of answers: the sum of the font's advances of the
// ANSI characters, from a table measured once, in the grid cell's twips (its padding included).
// Kerning only narrows a text, so a column fitted this way never cuts one.
#include <QFont>
#include <array>
#include <string>

namespace popup::qt {

class AnsiTextWidths {
public:
    explicit AnsiTextWidths(const QFont& font);
    double Twips(const std::string& text) const;

private:
    std::array<int, 256> advance_{};
};

}  // namespace popup::qt
