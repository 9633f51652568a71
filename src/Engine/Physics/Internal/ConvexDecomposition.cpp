/*
 * Turns a closed outline into convex pieces in three stages: it cleans and checks the outline,
 * cuts it into triangles by clipping ears, then joins neighbours across shared edges while the
 * result stays convex and within the vertex limit. After cleaning, the points sit once in a
 * counter-clockwise array, and the triangles and parts are lists of indices into it, so shared
 * edges are found by comparing indices and not coordinates. The turn tests rely on that winding: a
 * positive cross product is a left turn. Tolerances grow with the largest absolute coordinate,
 * taken as at least 1.
 */
#include "Engine/Physics/Internal/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::physics_detail {
namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when all three are in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise points. The unit square gives 0 + 1 + 1 + 0 = 2,
// halved to 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return 0.5f * area;
}

// Each segment must have its ends strictly on opposite sides of the other. A segment that only
// touches the other, or lies in line with it, gives a zero product and does not count.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a);
    float d2 = Cross(c, d, b);
    float d3 = Cross(a, b, c);
    float d4 = Cross(a, b, d);
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so an ear with another
// vertex on its rim is not clipped.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool IsConvex(const std::vector<Vector2>& p, float tolerance) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -tolerance) return false;
    return true;
}

// Cleans the outline: no repeated points, no points on a straight run, counter-clockwise.
std::vector<Vector2> Clean(std::span<const Vector2> outline, float scale) {
    // Squared lengths are compared with weld * weld, which spares a root. With coordinates up to
    // 100, points within 0.0001 of each other become one.
    const float weld = 1e-6f * scale;
    std::vector<Vector2> p;
    for (Vector2 v : outline)
        if (p.empty() || (v - p.back()).sqrMagnitude() > weld * weld) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= weld * weld) p.pop_back();
    bool removed = true;
    // An erase moves the next point into slot i, which the loop then steps past, and it also
    // changes the corners beside it. Passes repeat until one removes nothing.
    while (removed && p.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2& a = p[(i + p.size() - 1) % p.size()];
            const Vector2& b = p[i];
            const Vector2& c = p[(i + 1) % p.size()];
            float lengths = (b - a).magnitude() * (c - b).magnitude();
            // The cross product is both lengths times the sine of the turn, so this compares the
            // sine with 1e-6 whatever the edge lengths. The dot product keeps spikes, where the
            // outline doubles back on itself.
            if (std::fabs(Cross(a, b, c)) <= 1e-6f * lengths && Vector2::Dot(b - a, c - b) > 0.0f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (p.size() >= 3 && SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    return p;
}

} // namespace

bool DecomposeConvex(std::span<const Vector2> outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                     std::string& error) {
    pieces.clear();
    float scale = 1.0f;
    for (Vector2 v : outline) scale = std::max({scale, std::fabs(v.x), std::fabs(v.y)});
    std::vector<Vector2> p = Clean(outline, scale);
    const std::size_t n = p.size();
    if (n < 3) {
        error = "the outline has fewer than 3 distinct points";
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Edge i runs from point i to the next one. Edge i + 1 shares a vertex with it, so the
        // comparison starts one further on.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) {
                error = "the outline crosses itself";
                return false;
            }
        }
    }
    if (std::fabs(SignedArea(p)) <= 1e-9f * scale * scale) {
        error = "the outline has no area";
        return false;
    }
    const float tolerance = 1e-6f * scale * scale;
    // A convex outline with too many vertices does not stop here: it is cut up and joined again
    // only as far as the limit allows.
    if (IsConvex(p, tolerance) && static_cast<int>(n) <= maxVertices) {
        pieces.push_back(std::move(p));
        return true;
    }

    // Ear clipping into triangles (as index lists), then greedy merging into convex pieces.
    std::vector<std::size_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = i;
    std::vector<std::vector<std::size_t>> parts;
    // Each clip takes one vertex off the ring, and the last three form a triangle: six points give
    // three clips and four triangles.
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            std::size_t ia = ring[(k + ring.size() - 1) % ring.size()];
            std::size_t ib = ring[k];
            std::size_t ic = ring[(k + 1) % ring.size()];
            // Only a clear left turn can be an ear; inward and nearly flat corners are passed
            // over.
            if (Cross(p[ia], p[ib], p[ic]) <= tolerance) continue;
            bool empty = true;
            for (std::size_t other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (InTriangle(p[other], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            parts.push_back({ia, ib, ic});
            // The clip changes the corners on both sides, so the search starts again from the
            // front of the ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        if (!clipped) {
            // The pieces are written only at the very end, so the caller gets an empty list here.
            error = "the outline could not be split into convex pieces";
            return false;
        }
    }
    parts.push_back(ring);

    auto toPoints = [&](const std::vector<std::size_t>& indices) {
        std::vector<Vector2> out;
        out.reserve(indices.size());
        for (std::size_t i : indices) out.push_back(p[i]);
        return out;
    };
    bool merged = true;
    // Each merge removes one part, so this ends. The merged flag leaves all the inner loops at
    // once, because pa and pb no longer name the same parts after the erase.
    while (merged) {
        merged = false;
        for (std::size_t a = 0; a < parts.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < parts.size() && !merged; ++b) {
                const auto& pa = parts[a];
                const auto& pb = parts[b];
                // A shared edge runs u -> v in one piece and v -> u in the other.
                for (std::size_t i = 0; i < pa.size() && !merged; ++i) {
                    std::size_t u = pa[i];
                    std::size_t v = pa[(i + 1) % pa.size()];
                    auto jt = std::find(pb.begin(), pb.end(), v);
                    if (jt == pb.end()) continue;
                    std::size_t j = static_cast<std::size_t>(jt - pb.begin());
                    if (pb[(j + 1) % pb.size()] != u) continue;
                    std::vector<std::size_t> joined;
                    // For pa {0,1,2} and pb {0,2,3} the shared edge has u = 2, v = 0 and j = 0.
                    // This copies 0, 1, 2 and the next loop adds 3, giving the quad 0, 1, 2, 3.
                    for (std::size_t k = 0; k < pa.size(); ++k) joined.push_back(pa[(i + 1 + k) % pa.size()]);
                    // pa from v around to u; then pb's points strictly between u and v.
                    for (std::size_t k = 2; k < pb.size(); ++k) joined.push_back(pb[(j + k) % pb.size()]);
                    if (static_cast<int>(joined.size()) > maxVertices || !IsConvex(toPoints(joined), tolerance))
                        continue;
                    parts[a] = std::move(joined);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
            }
        }
    }
    for (const auto& part : parts) pieces.push_back(toPoints(part));
    return true;
}

} // namespace engine::physics_detail
