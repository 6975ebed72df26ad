#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace seoga {

class HPolygon {
public:
    void addPoint(Vec2 a_vtPoint) { m_ltVertexs.push_back(a_vtPoint); }
    void addPoint(float a_fX, float a_fY) { addPoint({a_fX, a_fY}); }
    void clear() { m_ltVertexs.clear(); }
    int size() const { return int(m_ltVertexs.size()); }
    /// The origin for an index out of range.
    Vec2 getPoint(int a_nIndex) const { return a_nIndex >= 0 && a_nIndex < size() ? m_ltVertexs[a_nIndex] : Vec2(0); }
    const std::vector<Vec2>& Points() const { return m_ltVertexs; }
    Rect Bounds() const;

    /// By the even-odd rule; false with fewer than three points.
    bool IsContain(Vec2 a_vtPoint) const;
    bool IsContain(float a_fX, float a_fY) const { return IsContain({a_fX, a_fY}); }

    void Rotate(Vec2 a_vtPivot, float a_fDegrees);
    /// Anticlockwise, to a whole number of pixels from the pivot.
    static Vec2 RotatePoint(Vec2 a_vtPoint, Vec2 a_vtPivot, float a_fDegrees);

private:
    std::vector<Vec2> m_ltVertexs;
};

}  // namespace seoga
