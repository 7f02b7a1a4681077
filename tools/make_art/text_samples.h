#pragma once

#include <QString>

namespace varneth::art {

// Renders the longest texts of each window at their places, with the frames and lines around
// them, one PNG per window into directory; for checking the font by eye.
bool WriteTextSamples(const QString& directory);

}  // namespace varneth::art
