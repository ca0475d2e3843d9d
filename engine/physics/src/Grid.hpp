#pragma once
// A uniform grid over the ground plane holding every enabled collider by its world box, for queries and
// triggers. Maps are flat and wide, so cells are columns; colliders wider than many cells go in a list
// that every query looks at. The cell array grows to cover what is put in it, up to a cap; beyond the cap
// things land in the edge cells, which only makes those cells busier.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine::physics {

struct GridSlot {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // cell range, empty when x1 < x0
    bool large = false;
    bool inGrid = false;
    uint32_t stamp = 0;  // last query that visited it
};

template <class T>  // T has a GridSlot `slot` and a WorldShape `shape`
class Grid {
public:
    static constexpr float kCell = 4.0f;
    static constexpr int kLargeCells = 16;  // per side

    void Insert(T* s) {
        Place(s);
        s->slot.inGrid = true;
    }
    void Update(T* s) {
        if (!s->slot.inGrid) return Insert(s);
        GridSlot& g = s->slot;
        int x0, z0, x1, z1;
        Range(s, x0, z0, x1, z1);
        const bool large = x1 - x0 >= kLargeCells || z1 - z0 >= kLargeCells;
        if (large == g.large && (large || (x0 == g.x0 && z0 == g.z0 && x1 == g.x1 && z1 == g.z1))) return;
        Take(s);
        Place(s);
    }
    void Erase(T* s) {
        if (!s->slot.inGrid) return;
        Take(s);
        s->slot.inGrid = false;
    }

    // fn(T*) once for each collider whose cells meet the box.
    template <class F>
    void Query(const Vector3& min, const Vector3& max, F&& fn) {
        const uint32_t stamp = ++stamp_;
        for (T* s : large_) Visit(s, stamp, fn);
        if (cells_.empty()) return;
        const int x0 = ClampX(Cell(min.x)), x1 = ClampX(Cell(max.x));
        const int z0 = ClampZ(Cell(min.z)), z1 = ClampZ(Cell(max.z));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                for (T* s : At(x, z)) Visit(s, stamp, fn);
    }

    // fn(T*) for the colliders in the cells the ray crosses, nearest cells first, up to `reach`; fn may
    // shorten `reach` (a closest-hit search does), which ends the walk sooner.
    template <class F>
    void Ray(const Vector3& o, const Vector3& d, float& reach, F&& fn) {
        const uint32_t stamp = ++stamp_;
        for (T* s : large_) Visit(s, stamp, fn);
        if (cells_.empty()) return;
        // Start where the ray enters the grid; the edge cells reach out to infinity.
        float t = 0, tEnd = reach;
        const bool capped = nx_ >= kMaxCells || nz_ >= kMaxCells;
        if (!capped) {
            const float lo[2] = {float(ox_) * kCell, float(oz_) * kCell};
            const float hi[2] = {float(ox_ + nx_) * kCell, float(oz_ + nz_) * kCell};
            const float od[2][2] = {{o.x, d.x}, {o.z, d.z}};
            for (int i = 0; i < 2; ++i) {
                if (std::fabs(od[i][1]) < 1e-12f) {
                    if (od[i][0] < lo[i] || od[i][0] > hi[i]) return;
                    continue;
                }
                float a = (lo[i] - od[i][0]) / od[i][1], b = (hi[i] - od[i][0]) / od[i][1];
                if (a > b) std::swap(a, b);
                t = std::max(t, a);
                tEnd = std::min(tEnd, b);
            }
            if (t > tEnd) return;
        }
        const Vector3 p = o + d * t;
        int cx = ClampX(Cell(p.x)), cz = ClampZ(Cell(p.z));
        const int sx = d.x > 0 ? 1 : -1, sz = d.z > 0 ? 1 : -1;
        const float inf = 1e30f;
        float nextX = std::fabs(d.x) < 1e-12f ? inf : ((float(cx) + (sx > 0)) * kCell - o.x) / d.x;
        float nextZ = std::fabs(d.z) < 1e-12f ? inf : ((float(cz) + (sz > 0)) * kCell - o.z) / d.z;
        const float stepX = std::fabs(d.x) < 1e-12f ? inf : kCell / std::fabs(d.x);
        const float stepZ = std::fabs(d.z) < 1e-12f ? inf : kCell / std::fabs(d.z);
        while (true) {
            for (T* s : At(cx, cz)) Visit(s, stamp, fn);
            const float next = std::min(nextX, nextZ);
            if (next > std::min(reach, tEnd)) break;
            if (nextX < nextZ) {
                cx += sx;
                nextX += stepX;
            } else {
                cz += sz;
                nextZ += stepZ;
            }
            if (cx < ox_ || cx >= ox_ + nx_ || cz < oz_ || cz >= oz_ + nz_) break;
        }
    }

private:
    static constexpr int kMaxCells = 2048;  // per side: 8 km

    static int Cell(float v) { return int(std::floor(std::clamp(v / kCell, -1e9f, 1e9f))); }
    int ClampX(int x) const { return std::clamp(x, ox_, ox_ + nx_ - 1); }
    int ClampZ(int z) const { return std::clamp(z, oz_, oz_ + nz_ - 1); }
    std::vector<T*>& At(int x, int z) { return cells_[size_t((z - oz_) * nx_ + (x - ox_))]; }
    static void Range(const T* s, int& x0, int& z0, int& x1, int& z1) {
        x0 = Cell(s->shape.aabbMin.x);
        z0 = Cell(s->shape.aabbMin.z);
        x1 = Cell(s->shape.aabbMax.x);
        z1 = Cell(s->shape.aabbMax.z);
    }
    template <class F>
    static void Visit(T* s, uint32_t stamp, F& fn) {
        if (s->slot.stamp == stamp) return;
        s->slot.stamp = stamp;
        fn(s);
    }
    // Grows the cell array to cover the range, putting everything already in it back in.
    void Cover(int x0, int z0, int x1, int z1) {
        if (!cells_.empty() && x0 >= ox_ && z0 >= oz_ && x1 < ox_ + nx_ && z1 < oz_ + nz_) return;
        if (!cells_.empty() && nx_ >= kMaxCells && nz_ >= kMaxCells) return;
        int nx0 = x0, nz0 = z0, nx1 = x1, nz1 = z1;
        if (!cells_.empty()) {
            nx0 = std::min(nx0, ox_);
            nz0 = std::min(nz0, oz_);
            nx1 = std::max(nx1, ox_ + nx_ - 1);
            nz1 = std::max(nz1, oz_ + nz_ - 1);
        }
        const int margin = 8 + std::max(nx1 - nx0, nz1 - nz0) / 2;
        nx0 -= margin;
        nz0 -= margin;
        nx1 += margin;
        nz1 += margin;
        std::vector<T*> all;
        const uint32_t stamp = ++stamp_;
        for (auto& cell : cells_)
            for (T* s : cell)
                if (s->slot.stamp != stamp) {
                    s->slot.stamp = stamp;
                    all.push_back(s);
                }
        ox_ = nx0;
        oz_ = nz0;
        nx_ = std::min(kMaxCells, nx1 - nx0 + 1);
        nz_ = std::min(kMaxCells, nz1 - nz0 + 1);
        cells_.assign(size_t(nx_) * size_t(nz_), {});
        for (T* s : all) Bin(s);
    }
    void Bin(T* s) {
        GridSlot& g = s->slot;
        for (int z = ClampZ(g.z0); z <= ClampZ(g.z1); ++z)
            for (int x = ClampX(g.x0); x <= ClampX(g.x1); ++x) At(x, z).push_back(s);
    }
    void Place(T* s) {
        GridSlot& g = s->slot;
        Range(s, g.x0, g.z0, g.x1, g.z1);
        g.large = g.x1 - g.x0 >= kLargeCells || g.z1 - g.z0 >= kLargeCells;
        if (g.large) {
            large_.push_back(s);
            return;
        }
        Cover(g.x0, g.z0, g.x1, g.z1);
        Bin(s);
    }
    void Take(T* s) {
        GridSlot& g = s->slot;
        if (g.large) {
            std::erase(large_, s);
            return;
        }
        for (int z = ClampZ(g.z0); z <= ClampZ(g.z1); ++z)
            for (int x = ClampX(g.x0); x <= ClampX(g.x1); ++x) {
                auto& v = At(x, z);
                if (auto p = std::find(v.begin(), v.end(), s); p != v.end()) {
                    *p = v.back();
                    v.pop_back();
                }
            }
    }

    std::vector<std::vector<T*>> cells_;
    int ox_ = 0, oz_ = 0, nx_ = 0, nz_ = 0;  // the array's first cell and size
    std::vector<T*> large_;
    uint32_t stamp_ = 0;
};

}  // namespace engine::physics
