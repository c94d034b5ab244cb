// How large the pages are shown: a fixed factor of their stored size, or fitted so that each
// page's whole content fills as much of its page area as it can.
#pragma once

namespace sc {

struct PageZoom {
    bool fit = false;
    double factor = 1.0; // when not fitting; 1.0 is the stored size

    static PageZoom fixed(double f) { return {false, f}; }
    static PageZoom fitted() { return {true, 1.0}; }
    friend bool operator==(const PageZoom&, const PageZoom&) = default;
};

} // namespace sc
