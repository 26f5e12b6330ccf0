#pragma once
#include <optional>
#include <string>

#include "bench/StartComparison.h"

class MedianCollector;

// The bench's closing lines: each measure against its floor as a ratio with
// its target, PASS or MISS.
// starts is empty when they were not timed; startsSkipped then says why.
void PrintSummary(const MedianCollector& times, const std::optional<StartComparison>& starts,
                  const std::string& startsSkipped, bool folderInMemory);
