#include "IGESFileParser.h"

#include <cstdlib>
#include <string_view>

namespace varnel::test {

namespace {

int Field(const std::string& line, size_t field) {
  return std::atoi(line.substr(field * 8, 8).c_str());
}

std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits a record at its delimiters, passing over Hollerith texts.
std::vector<std::string> SplitRecord(const std::string& record) {
  std::vector<std::string> values;
  std::string current;
  for (size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (c == 'H' && !current.empty() &&
        current.find_first_not_of("0123456789") == std::string::npos) {
      const size_t n = std::stoul(current);
      current += record.substr(i, n + 1);
      i += n;
      continue;
    }
    if (c == ',' || c == ';') {
      values.push_back(current);
      current.clear();
      if (c == ';') break;
      continue;
    }
    current += c;
  }
  return values;
}

}  // namespace

const IGESEntity* IGESFile::Entity(int de) const {
  for (const IGESEntity& e : entities) {
    if (e.de == de) return &e;
  }
  return nullptr;
}

IGESFile ParseIGESFile(const std::string& bytes) {
  IGESFile file;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      file.errors.push_back("text after the last CR LF");
      break;
    }
    file.lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  if (!file.lines.empty() && file.lines.back().empty()) file.lines.pop_back();

  std::map<char, int> expected;
  for (const std::string& line : file.lines) {
    if (line.size() != 80) {
      file.errors.push_back("line of " + std::to_string(line.size()) + " columns: " + line);
      continue;
    }
    const char letter = line[72];
    if (std::string_view("SGDPT").find(letter) == std::string_view::npos) {
      file.errors.push_back("unknown section letter: " + line);
      continue;
    }
    const int sequence = std::atoi(line.substr(73).c_str());
    if (sequence != ++expected[letter]) file.errors.push_back("sequence out of order: " + line);
    file.sections[letter].push_back(line);
  }

  const auto& d = file.sections['D'];
  const auto& p = file.sections['P'];
  if (d.size() % 2 != 0) file.errors.push_back("odd number of D lines");
  for (size_t i = 0; i + 1 < d.size(); i += 2) {
    IGESEntity e;
    e.de = static_cast<int>(i) + 1;
    e.type = Field(d[i], 0);
    e.parameterLine = Field(d[i], 1);
    e.level = Field(d[i], 4);
    e.status = d[i].substr(64, 8);
    e.colour = Field(d[i + 1], 2);
    e.lineCount = Field(d[i + 1], 3);
    e.form = Field(d[i + 1], 4);
    e.label = Trimmed(d[i + 1].substr(56, 8));
    if (Field(d[i + 1], 0) != e.type) file.errors.push_back("D lines disagree on the type");
    if (e.parameterLine < 1 || e.lineCount < 1 ||
        e.parameterLine + e.lineCount - 1 > static_cast<int>(p.size())) {
      file.errors.push_back("DE " + std::to_string(e.de) + " points outside the P section");
    } else {
      std::string record;
      for (int k = 0; k < e.lineCount; ++k) {
        const std::string& line = p[e.parameterLine - 1 + k];
        if (std::atoi(line.substr(65, 7).c_str()) != e.de) {
          file.errors.push_back("P line " + std::to_string(e.parameterLine + k) +
                                " does not carry DE " + std::to_string(e.de));
        }
        record += Trimmed(line.substr(0, 65));
      }
      e.parameters = SplitRecord(record);
      if (e.parameters.empty() || std::atoi(e.parameters[0].c_str()) != e.type) {
        file.errors.push_back("DE " + std::to_string(e.de) + " record of another type");
      }
    }
    file.entities.push_back(std::move(e));
  }
  // Every P line belongs to exactly one entity, in order.
  int next = 1;
  for (const IGESEntity& e : file.entities) {
    if (e.parameterLine != next) file.errors.push_back("P lines not consecutive at DE " + std::to_string(e.de));
    next = e.parameterLine + e.lineCount;
  }
  if (next != static_cast<int>(p.size()) + 1) file.errors.push_back("P lines left over");

  const auto& t = file.sections['T'];
  if (t.size() != 1) {
    file.errors.push_back("not one Terminate line");
  } else {
    const auto count = [&](char letter, size_t at) {
      return static_cast<size_t>(std::atoi(t[0].substr(at + 1, 7).c_str())) == file.sections[letter].size();
    };
    if (!count('S', 0) || !count('G', 8) || !count('D', 16) || !count('P', 24)) {
      file.errors.push_back("Terminate counts disagree: " + t[0]);
    }
  }
  return file;
}

std::vector<std::string> CheckIGESPointers(const IGESFile& file) {
  std::vector<std::string> errors;
  const auto expect = [&](const IGESEntity& from, const std::string& value, int type) {
    const IGESEntity* to = file.Entity(std::atoi(value.c_str()));
    if (to == nullptr || to->type != type) {
      errors.push_back("DE " + std::to_string(from.de) + " points to " + value + ", not a " +
                       std::to_string(type));
    }
  };
  for (const IGESEntity& e : file.entities) {
    const auto& v = e.parameters;
    if (e.type == 406 || e.type == 314 || v.size() < 3) continue;
    // Every geometry record ends with no associativity and one property.
    if (v[v.size() - 3] != "0" || v[v.size() - 2] != "1") {
      errors.push_back("DE " + std::to_string(e.de) + " does not end with one property");
      continue;
    }
    expect(e, v.back(), 406);
    if (e.type == 141) {
      expect(e, v[3], 128);
      expect(e, v[5], 126);
      expect(e, v[8], 126);
    } else if (e.type == 143) {
      expect(e, v[2], 128);
      expect(e, v[4], 141);
    }
  }
  return errors;
}

}  // namespace varnel::test
