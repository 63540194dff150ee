#pragma once

#include <QString>

// A volume as the views show it: the hundredfold truncated toward zero, then "%".
// A volume outside 0...1 (only a hand-edited record holds one) reads as its nearer
// end, and one that is not a number reads 0%.
QString percentText(double volume);
