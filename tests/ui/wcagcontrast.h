#ifndef KX30_TEST_WCAGCONTRAST_H
#define KX30_TEST_WCAGCONTRAST_H

// Relative luminance and contrast ratio of two colours as WCAG 2 defines them, for the
// tests that hold the themes' text colours against their backgrounds.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace WcagContrast {

inline double channel(int c)
{
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace WcagContrast

#endif // KX30_TEST_WCAGCONTRAST_H
