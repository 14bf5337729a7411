// The screens of the four algorithms and of the quality criterion: every
// step's tables, page by page, with a key wait between pages.
#pragma once

#include <optional>

#include "kmeans.h"
#include "maximin.h"
#include "quality.h"
#include "spectrum.h"
#include "threshold.h"

namespace clusters {

void ShowThreshold(const ThresholdRun& run);
void ShowMaximin(const MaximinRun& run, int N);
void ShowSpectrum(const SpectrumRun& run, int n);
void ShowQuality(const Quality& q);

// Asks for the class count and the initial prototypes, then shows every pass;
// nothing when the student leaves a prompt with Esc.
std::optional<KMeansRun> RunKMeans(const Task& task);

}  // namespace clusters
