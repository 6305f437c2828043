/*
 * Holds the volley patterns as plain data: point lists that give the shots' directions, and a
 * table that combines them into rows. A pattern is a run of neighbouring rows with the same
 * number. `Salvos` hands out the whole table, and the rows only view the point and gain arrays, so
 * those arrays must live as long as the table does.
 */
#include "enemies/bosses/guns/volley_patterns.h"

namespace ember {
namespace {

using enum Salvo::Kind;
using Gain = Salvo::Gain;

// clang-format off
const Vec2 kShortDown[] = {{0, -5.5}};
const Vec2 kFork[] = {{-2.6, -7.5}, {2.6, -7.5}, {0, -8}};
const Vec2 kCurtain[] = {{-20, -6.92}, {-16, -6.92}, {-12, -6.92}, {-8, -7.5}, {-4, -7.9}, {0, -8},
                         {4, -7.9}, {8, -7.5}, {12, -6.92}, {16, -6.92}, {20, -6.92}};
const Vec2 kLowerFan[] = {{-4, -6.92}, {-2.6, -7.5}, {-1.4, -7.9}, {0, -8}, {1.4, -7.9}, {2.6, -7.5}, {4, -6.92}};
const Vec2 kWideFan[] = {{-7, -5.5}, {-5.6, -6.3}, {-4, -6.92}, {-2.6, -7.5}, {-1.4, -7.9}, {0, -8},
                         {1.4, -7.9}, {2.6, -7.5}, {4, -6.92}, {5.6, -6.3}, {7, -5.5}};
// Nine points 40 degrees apart on a circle of radius 8. `kRingB` is the mirror image, whose points
// fall midway between these, so swapping the two closes the gaps.
const Vec2 kRingA[] = {{-1.4, -7.9}, {-6.13, -5.15}, {-8, 0}, {-6.13, 5.15}, {-1.4, 7.9},
                       {4, -6.92}, {7.5, -2.73}, {7.5, 2.73}, {4, 6.92}};
const Vec2 kRingB[] = {{1.4, -7.9}, {6.13, -5.15}, {8, 0}, {6.13, 5.15}, {1.4, 7.9},
                       {-4, -6.92}, {-7.5, -2.73}, {-7.5, 2.73}, {-4, 6.92}};
// The order matters, because a sweep fires its points one after another: 24 points at 0.02 seconds
// apart take 0.46 seconds from first to last.
const Vec2 kRoundSweep[] = {
    {-7.9, -1.4}, {-7.5, -2.6}, {-6.9, -4}, {-6.13, -5.15}, {-5.15, -6.13}, {-4, -6.92}, {-2.6, -7.5}, {-1.4, -7.9},
    {0, -8}, {1.4, -7.9}, {2.6, -7.5}, {4, -6.92}, {5.15, -6.13}, {6.13, -5.15}, {6.9, -4}, {7.5, -2.6}, {7.9, -1.4},
    {8, 0}, {7.9, 1.4}, {7.5, 2.6}, {6.9, 4}, {6.13, 5.15}, {5.15, 6.13}, {4, 6.92}};
// Goes to the right and comes back, 32 points in all. The return points are about 0.01 off the
// outward ones, so no point occurs twice.
const Vec2 kReturningSweep[] = {
    {-7.9, -1.4}, {-7.5, -2.6}, {-6.9, -4}, {-6.13, -5.15}, {-5.15, -6.13}, {-4, -6.92}, {-2.6, -7.5}, {-1.4, -7.9},
    {0, -8}, {1.4, -7.9}, {2.6, -7.5}, {4, -6.92}, {5.15, -6.13}, {6.13, -5.15}, {6.9, -4}, {7.5, -2.6}, {7.9, -1.4},
    {7.51, -2.61}, {6.91, -4.01}, {6.131, -5.151}, {5.151, -6.131}, {4.01, -6.921}, {2.61, -7.51}, {1.41, -7.91},
    {0.01, -8.01}, {-1.41, -7.91}, {-2.61, -7.51}, {-4.01, -6.921}, {-5.151, -6.131}, {-6.131, -5.151}, {-6.91, -4.01},
    {-7.51, -2.61}};

// Both gain lists pair with `kWideFan` by position and need its eleven entries; the sixth, 0.25 in
// each, belongs to the shot straight down.
constexpr float kRaggedGains[] = {0.5, 1 / 3.0, 1 / 3.4, 1 / 2.8, 1 / 1.9, 0.25, 0.5, 1 / 1.5, 1 / 2.8, 1 / 3.4, 1 / 1.9};
constexpr float kRaggedShares[] = {1 / 6.0, 0.1, 1 / 7.0, 0.2, 0.1, 0.25, 0.125, 0.1, 1 / 6.0, 0.125, 0.1};

constexpr bool kRises = true;
constexpr bool kFixed = false;

// Values are positional, so a column skipped on the way to a later one needs `{}`, as in pattern
// 8. There the side guns and the middle gun hold opposite rings in the first volley and in the
// later ones alike. In pattern 1, the stretch of 2.5 turns the middle point's y of -8 into -20.
const Salvo kSalvos[] = {
    {1,  Fan,       {0, 0},         kFixed, kCurtain, 0, 2.5},
    {2,  Steep},
    {3,  Sweep,     {0, 0},         kFixed, kRoundSweep, 0.02, 0.9},
    {4,  Sweep,     {0, 0},         kFixed, kReturningSweep, 0.15, 7.5},
    {5,  Unhurried, {0, 0},         kFixed, kShortDown},
    {5,  Unhurried, {0.92, 0},      kFixed, kShortDown},
    {5,  Unhurried, {-0.92, 0},     kFixed, kShortDown},
    {5,  Fan,       {0.92, -1.4},   kRises, kRingA},
    {5,  Fan,       {-0.92, -1.4},  kRises, kRingA},
    {6,  AtShip,    {0, -2.2},      kRises, {}, 1.7},
    {6,  AtShip,    {-0.92, -2.05}, kRises, {}, 1.55},
    {6,  AtShip,    {0.92, -2.05},  kRises, {}, 1.55},
    {7,  AtShip,    {-0.92, -1.55}, kRises, {}, 1.55},
    {7,  Fan,       {0, -1.7},      kRises, kFork},
    {8,  Fan,       {0.64, -0.8},   kRises, kRingA, 0, 1, Gain::None, {}, kRingB},
    {8,  Fan,       {-0.64, -0.8},  kRises, kRingA, 0, 1, Gain::None, {}, kRingB},
    {8,  Fan,       {0, -1.66},     kRises, kRingB, 0, 1, Gain::None, {}, kRingA},
    {9,  Fan,       {0.64, -0.3},   kFixed, kLowerFan},
    {9,  Fan,       {-0.64, -0.3},  kFixed, kLowerFan},
    {9,  AtShip,    {0, -1.16},     kFixed, {}, 1.16},
    {10, AtShip,    {0, -1.16},     kFixed, {}, 1.16},
    {10, AtShip,    {-0.64, -0.3},  kFixed, {}, 0.3},
    {10, AtShip,    {0.64, -0.3},   kFixed, {}, 0.3},
    {11, Fan,       {0, -1.7},      kRises, kLowerFan},
    {12, AtShip,    {0, -1.7},      kRises, {}, 1.7},
    {13, Fan,       {0, -1.7},      kRises, kLowerFan, 0, 1, Gain::PerVolley},
    {14, Sweep,     {0, -1.7},      kRises, kRoundSweep, 0.02, 0.9},
    {15, Fan,       {0, -1.7},      kRises, kWideFan, 0, 1, Gain::PerVolley, kRaggedGains},
    {16, Fan,       {0, -1.7},      kRises, kWideFan, 0, 1, Gain::ShareOfSpeed, kRaggedShares},
    {17, Homing},
    {18, Homing},
    {18, Homing},
};
// clang-format on

}  // namespace

std::span<const Salvo> Salvos() { return kSalvos; }

}  // namespace ember
