// Reading script lists of polygon objects into the tables of the path search and of the
// merge, and answering the script's path and merge requests with new point Arrays.
#include "KernelErrorMgr.h"
#include "PolyFuse.h"
#include "Polygon.h"
#include "ScriptObjectAccess.h"

#include <vector>

namespace {

constexpr const char* kModule = "Polygon";

struct ReaderLines {
    int countError; // more polygons than announced
    int fewPoints;  // a polygon of fewer than 3 points
    int badObject;  // an element that is no script object
    int shortArray; // a points Array shorter than the point count
};
constexpr ReaderLines kAvoidLines{2111, 2125, 2117, 2131};
constexpr ReaderLines kMergeLines{2563, 2569, 2565, 2575};

uint16_t HandleOf(int16_t value) {
    return static_cast<uint16_t>(value);
}

uint16_t CheckedObject(ScriptObjectAccess& script, uint16_t handle, int line) {
    if (!script.IsObject(handle))
        KernelErrorMgr::FatalNumAt(kModule, line, kFatalNotAnObject, handle);
    return handle;
}

// Reads the x, y words of count points from element 0 of the Array.
std::vector<PolyPoint> ReadPoints(ScriptObjectAccess& script, uint16_t array, int32_t count,
                                  int line) {
    std::vector<int16_t> words(2 * static_cast<size_t>(count));
    if (!script.ReadWords(array, words))
        KernelErrorMgr::FatalAt(kModule, line, "Polygon points array %u holds fewer than %d points",
                                array, count);
    std::vector<PolyPoint> points(static_cast<size_t>(count));
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {words[2 * i], words[2 * i + 1]};
    return points;
}

// Calls visit(object, type, points) for each polygon object of the list, refusing a list
// longer than announced, an element that is no object and a polygon of fewer than 3
// points. The walk stops after at most count + 1 nodes.
template <class Visit>
void ReadPolygonList(ScriptObjectAccess& script, uint16_t list, int32_t count,
                     const ReaderLines& lines, Visit&& visit) {
    CheckedObject(script, list, lines.badObject);
    const uint16_t kernelList = HandleOf(script.GetProperty(list, kSelElements));
    int32_t read = 0;
    for (uint16_t node = kernelList ? script.FirstNode(kernelList) : 0; node != 0;
         node = script.NextNode(node)) {
        if (read >= count)
            KernelErrorMgr::FatalAt(kModule, lines.countError, "Input polygon count in error");
        ++read;
        const uint16_t object = CheckedObject(script, script.NodeValue(node), lines.badObject);
        const auto type = static_cast<uint8_t>(script.GetProperty(object, kSelType));
        const int32_t points = script.GetProperty(object, kSelSize);
        if (points < 3)
            KernelErrorMgr::FatalNumAt(kModule, lines.fewPoints, kFatalPolygonTooFewPoints, object);
        const uint16_t pointsObject = CheckedObject(
            script, HandleOf(script.GetProperty(object, kSelPoints)), lines.badObject);
        const uint16_t array = HandleOf(script.GetProperty(pointsObject, kSelData));
        visit(object, type, ReadPoints(script, array, points, lines.shortArray));
    }
}

uint16_t PathArray(ScriptObjectAccess& script, const std::vector<PolyPoint>& path) {
    std::vector<int16_t> words;
    for (const PolyPoint& p : path) {
        words.push_back(p.x);
        words.push_back(p.y);
    }
    return script.NewWordArray(words);
}

} // namespace

PolygonTable BuildAvoidPolygonList(ScriptObjectAccess& script, uint16_t list, int32_t count) {
    PolygonTable table;
    ReadPolygonList(script, list, count, kAvoidLines,
                    [&](uint16_t, uint8_t type, std::vector<PolyPoint>&& points) {
                        table.push_back({std::move(points), type, 0});
                    });
    return table;
}

uint16_t AvoidPath(ScriptObjectAccess& script, PolyPoint start, PolyPoint dest, uint16_t list,
                   int32_t count, int level, int width, int height) {
    if (list == 0)
        return PathArray(script, {start, dest, {kPathEndMarker, kPathEndMarker}});
    const PolygonTable table = BuildAvoidPolygonList(script, list, count);
    return PathArray(script, ComputeAvoidPath(start, dest, table, level, width, height));
}

MergeTable BuildMergePolygonList(ScriptObjectAccess& script, uint16_t list, int32_t count) {
    MergeTable table;
    ReadPolygonList(script, list, count, kMergeLines,
                    [&](uint16_t object, uint8_t type, std::vector<PolyPoint>&& points) {
                        MergePolygonEntry entry;
                        entry.type = type;
                        entry.object = object;
                        for (const PolyPoint& p : points)
                            entry.points.push_back({double(p.x), double(p.y)});
                        table.push_back(std::move(entry));
                    });
    return table;
}

uint16_t MergePoly(ScriptObjectAccess& script, uint16_t pointsArray, int32_t pointCount,
                   uint16_t list, int32_t count) {
    if (pointCount > kMaxMergePoints)
        KernelErrorMgr::FatalNumAt("Polyfuse", 34, kFatalMergeInputTooLong);
    const std::vector<PolyPoint> points =
        ReadPoints(script, pointsArray, pointCount < 0 ? 0 : pointCount, kMergeLines.shortArray);
    MergeTable table = list ? BuildMergePolygonList(script, list, count) : MergeTable();
    const std::vector<PolyPoint> outline = MergePolygons(points, table);
    const uint16_t result = outline.empty() ? 0 : PathArray(script, outline);
    for (const MergePolygonEntry& entry : table)
        script.SetProperty(entry.object, kSelType, static_cast<int16_t>(entry.type));
    return result;
}
