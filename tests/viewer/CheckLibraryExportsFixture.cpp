// A small library shaped as the report viewer library is, for the export
// check's own test: interface classes exported from a library built with
// hidden visibility, with what their export brings along (members, type
// information, virtual tables, a standard library template made for one of
// them). Built with VARNEL_FIXTURE_EXPORTS_OWN_CODE it also exports code of
// its own that merely takes interface types, and a standard template made
// for a type of its own: what the check must name.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#define FIXTURE_API __attribute__((visibility("default")))
#ifdef VARNEL_FIXTURE_EXPORTS_OWN_CODE
#define FIXTURE_OWN_API FIXTURE_API
#else
#define FIXTURE_OWN_API
#endif

namespace varnel {

class FIXTURE_API PelloraCallError : public std::runtime_error {
 public:
  PelloraCallError(int number, const std::string& text);
  int Number() const { return number_; }

 private:
  int number_;
};

class FIXTURE_API PelloraPropertyBag {
 public:
  virtual ~PelloraPropertyBag();
  virtual std::string Read(const std::string& name) const = 0;
};

class FIXTURE_API PelloraMemoryBag final : public PelloraPropertyBag {
 public:
  std::string Read(const std::string& name) const override;
};

class FIXTURE_API Pellora {
 public:
  Pellora();
  virtual ~Pellora();
  std::shared_ptr<Pellora> Copy() const;
  void OnChange(std::function<void(Pellora&)> hook);
  void Change();
  int Pages() const;

 private:
  std::vector<std::function<void(Pellora&)>> hooks_;
  int pages_ = 1;
};

namespace internal {

struct FIXTURE_OWN_API Row {
  double height = 0;
};
FIXTURE_OWN_API std::shared_ptr<Row> MakeRow(double height);
[[noreturn]] FIXTURE_OWN_API void Raise(const PelloraCallError& error);

}  // namespace internal

namespace modText {

FIXTURE_OWN_API double Measure(const Pellora& control);

}  // namespace modText

PelloraCallError::PelloraCallError(int number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

PelloraPropertyBag::~PelloraPropertyBag() = default;

std::string PelloraMemoryBag::Read(const std::string& name) const { return name; }

Pellora::Pellora() {
  OnChange([](Pellora& control) { ++control.pages_; });
}

Pellora::~Pellora() = default;

std::shared_ptr<Pellora> Pellora::Copy() const { return std::make_shared<Pellora>(*this); }

void Pellora::OnChange(std::function<void(Pellora&)> hook) { hooks_.push_back(std::move(hook)); }

void Pellora::Change() {
  for (const auto& hook : hooks_) hook(*this);
  if (pages_ > 1000) internal::Raise(PelloraCallError(6, "Overflow"));
}

int Pellora::Pages() const { return static_cast<int>(modText::Measure(*this)); }

std::shared_ptr<internal::Row> internal::MakeRow(double height) {
  return std::make_shared<Row>(Row{height});
}

void internal::Raise(const PelloraCallError& error) { throw error; }

double modText::Measure(const Pellora& control) {
  return internal::MakeRow(static_cast<double>(control.Copy() != nullptr))->height;
}

}  // namespace varnel
