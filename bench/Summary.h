#pragma once
#include <optional>
#include <string>

#include "bench/StartComparison.h"

class MedianCollector;

// The bench's closing lines: each measure against its floor as a ratio with
// the two figures and its target, marked when missed, as the Markdown table
// the README shows, so a run's table can replace the README's as it stands.
// starts is empty when they were not timed; startsSkipped then says why.
void PrintSummary(const MedianCollector& times, const std::optional<StartComparison>& starts,
                  const std::optional<StartComparison>& pcStarts, const std::string& startsSkipped, bool folderInMemory);
