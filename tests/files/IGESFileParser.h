// A small reader of the fixed-column IGES files the propeller export writes:
// the sections, the Directory Entries and each entity's parameter record, so
// the tests can check counts and pointers the way a reader follows them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace varnel::test {

struct IGESEntity {
  int de = 0;            // DE number: the sequence of its first D line
  int type = 0;
  int parameterLine = 0;  // first P line
  int level = 0;
  std::string status;
  int colour = 0;
  int lineCount = 0;
  int form = 0;
  std::string label;
  std::vector<std::string> parameters;  // the record split at "," and ";"
};

struct IGESFile {
  std::vector<std::string> lines;  // without CR LF
  std::map<char, std::vector<std::string>> sections;
  std::vector<IGESEntity> entities;
  std::vector<std::string> errors;  // what a reader would stumble over

  const IGESEntity* Entity(int de) const;
};

// Splits the text at CR LF and reads the sections; every layout fault it
// meets (line width, letters, sequence numbers, counts, P lines carrying
// another entity's DE number, counts that disagree) goes to `errors`.
IGESFile ParseIGESFile(const std::string& bytes);

// The errors of the pointers inside records: the properties of every
// geometry entity, the Boundary's surface and curves, the Bounded Surface's
// surface and boundary, each naming an existing entity of the right type.
std::vector<std::string> CheckIGESPointers(const IGESFile& file);

}  // namespace varnel::test
