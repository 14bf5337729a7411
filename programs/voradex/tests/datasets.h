// The data sets the tests build models from: the worked example E1 and the
// sets B, E (one factor), C2 (two factors) and D (four factors, ten rows).
#pragma once

#include <string>
#include <vector>

#include "voradex/model.h"
#include "voradex/model_build.h"

namespace voradex::testdata {

struct DataSet {
  const char* name;
  std::vector<std::vector<const char*>> rows;  // y, x1..xn as typed
};

inline const DataSet kE1{"E1", {{"2", "1"}, {"4", "2"}, {"7", "3"}}};
inline const DataSet kB{
    "B", {{"5.1", "1"}, {"7.9", "2"}, {"11.2", "3"}, {"13.8", "4"}, {"17.1", "5"}, {"19.9", "6"}}};
inline const DataSet kE{
    "E", {{"3", "1"}, {"9", "2"}, {"7", "3"}, {"15", "4"}, {"12", "5"}, {"20", "6"}}};
inline const DataSet kC2{"C2",
                         {{"3.1", "1", "2"},
                          {"3.9", "2", "1"},
                          {"7.2", "3", "4"},
                          {"6.8", "4", "3"},
                          {"10.9", "5", "6"},
                          {"10.4", "6", "5"}}};
inline const DataSet kD{"D",
                        {{"12.0", "1", "3", "2", "5"},
                         {"15.5", "2", "2", "3", "4"},
                         {"14.1", "3", "5", "1", "6"},
                         {"19.8", "4", "4", "4", "2"},
                         {"21.3", "5", "6", "2", "3"},
                         {"20.2", "6", "5", "5", "1"},
                         {"25.7", "7", "8", "3", "4"},
                         {"27.9", "8", "7", "6", "2"},
                         {"26.4", "9", "9", "4", "5"},
                         {"31.2", "10", "8", "7", "3"}}};

inline TextTable Grid(const DataSet& d) {
  TextTable g;
  for (size_t j = 0; j < d.rows.size(); ++j)
    for (size_t c = 0; c < d.rows[j].size(); ++c) g[j][c] = d.rows[j][c];
  return g;
}

// A new model of the set's sizes, built from its grid.
inline BuildResult Build(const DataSet& d, Model& m) {
  ResetModel(m, {static_cast<int16_t>(d.rows[0].size() - 1), static_cast<int16_t>(d.rows.size())});
  return BuildFromTable(m, Grid(d));
}

}  // namespace voradex::testdata
