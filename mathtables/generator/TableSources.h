#pragma once
// Writes the constant tables of the library as C++ initialisers. The generated files are kept in
// the source tree; the tests compare them with what this code produces.
#include <string>

namespace jxmath::generator {

// FtableData.inc: the 34 x 19 upper 5 per cent points of F.
std::string FtableSource();
// ZtableData.inc: the 501 rounded standard normal upper-tail areas.
std::string ZtableSource();

// The exact upper 5 per cent point of F with the given numerator and denominator degrees of
// freedom; numerator 0 stands for infinitely many.
long double FQuantile95(int numerator, int denominator);
// The standard normal upper-tail area Q(z).
long double NormalUpperTail(long double z);

}  // namespace jxmath::generator
