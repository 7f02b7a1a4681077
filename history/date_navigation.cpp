#include "history/date_navigation.h"

#include "history/draw_store.h"

namespace varneth {
namespace {

constexpr int kMenuSteps[] = {100, 200, 500, 1000};

// Back by `step`, or to `lowest` when the step would pass it.
int Back(int value, int step, int lowest)
{
    return value - step >= lowest ? value - step : lowest;
}

// Ahead by `step`, or to `highest` when the step would pass it.
int Ahead(int value, int step, int highest)
{
    return value + step <= highest ? value + step : highest;
}

}  // namespace

int StepArchiveSelection(int command, int selected, int limit)
{
    const int newest = limit - 1;
    switch (command) {
    case kOneDrawBack:
        return Back(selected, 1, 0);
    case kOneDrawAhead:
        return Ahead(selected, 1, newest);
    case kEightDrawsBack:
        return Back(selected, 8, 0);
    case kEightDrawsAhead:
        return Ahead(selected, 8, newest);
    case kFirstEnteredDraw:
        return 0;
    case kLastEnteredDraw:
        return newest;
    default:
        break;
    }
    if (command >= kGoBackFirst && command <= kGoBackLast)
        return Back(selected, kMenuSteps[command - kGoBackFirst], 0);
    if (command >= kGoForwardFirst && command <= kGoForwardLast)
        return Ahead(selected, kMenuSteps[command - kGoForwardFirst], newest);
    return selected;
}

int StepRecentPosition(int command, int position)
{
    constexpr int kOldest = 1;
    constexpr int kNewest = kRingSize;
    constexpr int kNextDraw = kNextDrawSlot;
    switch (command) {
    case kOneDrawBack:
        return Back(position, 1, kOldest);
    case kOneDrawAhead:
        return Ahead(position, 1, kNextDraw);
    case kEightDrawsBack:
        return Back(position, 8, kOldest);
    case kEightDrawsAhead:
        return Ahead(position, 8, kNextDraw);
    case kLastEnteredDraw:
        return kNewest;
    default:
        return position;
    }
}

}  // namespace varneth
