#pragma once
// Deterministic building-like grids for the grid benchmark: a square of rooms 6 to 10 cells across,
// separated by one-cell walls, each pair of neighbouring rooms joined by a one-cell doorway, and about one
// interior cell in ten a pillar. The same seed always builds the same grid.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RoomRect {
    int x0, z0, x1, z1;  // both corners included
};

struct BuildingGrid {
    int size = 0;
    // Level grid rows, top row (highest z) first: '.' floor, '#' wall.
    std::vector<std::string> rows;
    // Each room's interior, and the doorway cells that belong to it (each doorway to one of its two rooms).
    std::vector<RoomRect> rooms;
    std::vector<std::vector<std::pair<int, int>>> roomDoorways;
    // 16 start and target cells far apart, each target reachable from its start.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> queries;

    bool floor(int x, int z) const {
        return x >= 0 && z >= 0 && x < size && z < size && rows[size_t(size - 1 - z)][size_t(x)] == '.';
    }
};

class BuildingGridMaker {
public:
    static BuildingGrid Make(int size, uint32_t seed = 12345u) {
        BuildingGridMaker m(size, seed);
        return m.build();
    }

private:
    BuildingGridMaker(int size, uint32_t seed) : state_(seed ? seed : 1u) { grid_.size = size; }

    uint32_t next() {
        // xorshift32: small, fixed and the same everywhere.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }  // both included

    void set(int x, int z, char c) { grid_.rows[size_t(grid_.size - 1 - z)][size_t(x)] = c; }

    // Wall lines across one axis: 0, then steps of 7 to 11 (rooms of 6 to 10), the last at size - 1.
    std::vector<int> wallLines() {
        std::vector<int> lines{0};
        const int last = grid_.size - 1;
        while (true) {
            int next = lines.back() + 1 + range(6, 10);
            if (next > last - 7) break;
            lines.push_back(next);
        }
        lines.push_back(last);
        return lines;
    }

    BuildingGrid build() {
        const int n = grid_.size;
        grid_.rows.assign(size_t(n), std::string(size_t(n), '#'));
        std::vector<int> xs = wallLines(), zs = wallLines();
        const size_t cols = xs.size() - 1, rowsCount = zs.size() - 1;
        for (size_t j = 0; j < rowsCount; ++j)
            for (size_t i = 0; i < cols; ++i) {
                RoomRect r{xs[i] + 1, zs[j] + 1, xs[i + 1] - 1, zs[j + 1] - 1};
                for (int x = r.x0; x <= r.x1; ++x)
                    for (int z = r.z0; z <= r.z1; ++z) set(x, z, '.');
                grid_.rooms.push_back(r);
            }
        grid_.roomDoorways.assign(grid_.rooms.size(), {});
        std::vector<std::pair<int, int>> doorways;
        auto roomIndex = [&](size_t i, size_t j) { return j * cols + i; };
        for (size_t j = 0; j < rowsCount; ++j)
            for (size_t i = 0; i < cols; ++i) {
                const RoomRect& r = grid_.rooms[roomIndex(i, j)];
                if (i + 1 < cols) {
                    std::pair<int, int> d{xs[i + 1], range(r.z0 + 1, r.z1 - 1)};
                    set(d.first, d.second, '.');
                    grid_.roomDoorways[roomIndex(i, j)].push_back(d);
                    doorways.push_back(d);
                }
                if (j + 1 < rowsCount) {
                    std::pair<int, int> d{range(r.x0 + 1, r.x1 - 1), zs[j + 1]};
                    set(d.first, d.second, '.');
                    grid_.roomDoorways[roomIndex(i, j)].push_back(d);
                    doorways.push_back(d);
                }
            }
        // Pillars, kept off the cells in front of doorways so every doorway stays usable.
        auto nearDoorway = [&](int x, int z) {
            for (auto [dx, dz] : doorways)
                if (std::abs(dx - x) + std::abs(dz - z) <= 1) return true;
            return false;
        };
        for (const RoomRect& r : grid_.rooms)
            for (int x = r.x0; x <= r.x1; ++x)
                for (int z = r.z0; z <= r.z1; ++z)
                    if (next() % 10 == 0 && !nearDoorway(x, z)) set(x, z, '#');
        pickQueries();
        return std::move(grid_);
    }

    std::vector<char> reachableFrom(int sx, int sz) const {
        const int n = grid_.size;
        std::vector<char> seen(size_t(n * n), 0);
        std::deque<std::pair<int, int>> queue{{sx, sz}};
        seen[size_t(sx + sz * n)] = 1;
        while (!queue.empty()) {
            auto [x, z] = queue.front();
            queue.pop_front();
            for (auto [dx, dz] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                int nx = x + dx, nz = z + dz;
                if (!grid_.floor(nx, nz) || seen[size_t(nx + nz * n)]) continue;
                seen[size_t(nx + nz * n)] = 1;
                queue.push_back({nx, nz});
            }
        }
        return seen;
    }

    // Starts in one corner quarter of the building, targets in the opposite quarter, the corners taken in
    // turn.
    void pickQueries() {
        const int n = grid_.size, q = n / 4;
        auto floorIn = [&](int x0, int z0) {
            for (;;) {
                int x = range(x0, x0 + q - 1), z = range(z0, z0 + q - 1);
                if (grid_.floor(x, z)) return std::pair{x, z};
            }
        };
        const std::pair<int, int> corners[4] = {
            {1, 1}, {n - 1 - q, 1}, {n - 1 - q, n - 1 - q}, {1, n - 1 - q}};
        while (grid_.queries.size() < 16) {
            size_t c = grid_.queries.size() % 4;
            auto start = floorIn(corners[c].first, corners[c].second);
            auto target = floorIn(corners[(c + 2) % 4].first, corners[(c + 2) % 4].second);
            if (reachableFrom(start.first, start.second)[size_t(target.first + target.second * n)])
                grid_.queries.push_back({start, target});
        }
    }

    BuildingGrid grid_;
    uint32_t state_;
};

}  // namespace bench
