#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VbError.h"
#include "core/clsMVHashTable.h"
#include "support/ErrorNumber.h"

namespace varnel {
namespace {

using Keys = std::vector<std::string>;

using test::ErrorNumberOf;

TEST(HashTable, KeysKeepTheOrderOfAdding) {
  clsMVHashTable t;
  EXPECT_EQ(t.Keys(), Keys{});
  t.Add("b", JsonValue::MakeWhole32(1));
  t.Add("a", JsonValue::MakeWhole32(2));
  t.Add("c", JsonValue::MakeWhole32(3));
  EXPECT_EQ(t.Keys(), (Keys{"b", "a", "c"}));
  t.Remove("a");
  EXPECT_EQ(t.Keys(), (Keys{"b", "c"}));
  t.Add("a", JsonValue::MakeWhole32(4));
  EXPECT_EQ(t.Keys(), (Keys{"b", "c", "a"}));
  EXPECT_EQ(t.Item("a").AsWhole32(), 4);
  EXPECT_EQ(t.Item("c").AsWhole32(), 3);
}

TEST(HashTable, IgnoreCaseFindsKeysInAnyCaseAndKeepsTheFirstSpelling) {
  clsMVHashTable t;
  t.LetIgnoreCase(true);
  t.Add("Speed", JsonValue::MakeReal(12.5));
  EXPECT_TRUE(t.Exists("SPEED"));
  EXPECT_EQ(ErrorNumberOf([&] { t.Add("speed", JsonValue()); }), kErrKeyAlreadyExists);
  EXPECT_EQ(t.Keys(), Keys{"Speed"});
  t.Add("Café", JsonValue());
  EXPECT_TRUE(t.Exists("CAFÉ"));
  // A letter right after a three-byte character is folded as well.
  t.Add("Owner\u2019s", JsonValue());
  EXPECT_TRUE(t.Exists("OWNER\u2019S"));
  t.Remove("SPEED");
  t.Remove("café");
  t.Remove("owner\u2019s");
  EXPECT_EQ(t.Keys(), Keys{});
}

TEST(HashTable, ExactTablesTellCaseApart) {
  clsMVHashTable t;
  t.Add("Speed", JsonValue());
  EXPECT_FALSE(t.Exists("SPEED"));
  EXPECT_NO_THROW(t.Add("SPEED", JsonValue()));
  EXPECT_EQ(t.count(), 2);
}

TEST(HashTable, IgnoreCaseCanOnlyChangeWhileEmpty) {
  clsMVHashTable t;
  t.Add("x", JsonValue());
  EXPECT_EQ(ErrorNumberOf([&] { t.LetIgnoreCase(true); }), kErrHashTableNotEmpty);
  EXPECT_FALSE(t.IgnoreCase());
  t.RemoveAll();
  t.LetIgnoreCase(true);
  EXPECT_TRUE(t.IgnoreCase());
  t.Add("x", JsonValue());
  t.RemoveAll();
  EXPECT_TRUE(t.IgnoreCase());  // RemoveAll keeps the setting
}

TEST(HashTable, EmptyKeyAndMissingKeys) {
  auto t = std::make_shared<clsMVHashTable>();
  t->Add("a", JsonValue::MakeText("x"));
  EXPECT_TRUE(t->Item("missing").IsEmpty());
  EXPECT_EQ(t->Comment("missing"), "");
  EXPECT_FALSE(t->Exists(""));
  EXPECT_EQ(t->Item("").TableIf(), t.get());
  EXPECT_EQ(ErrorNumberOf([&] { t->Remove("missing"); }), kErrInvalidProcedureCall);
  // The empty key is stored once, kept in order, never found.
  t->Add("", JsonValue::MakeWhole32(1));
  EXPECT_EQ(ErrorNumberOf([&] { t->Add("", JsonValue()); }), kErrKeyAlreadyExists);
  EXPECT_FALSE(t->Exists(""));
  EXPECT_EQ(t->Keys(), (Keys{"a", ""}));
}

TEST(HashTable, ItemLetReplacesInPlaceAndAppendsANewKey) {
  clsMVHashTable t;
  t.Add("a", JsonValue::MakeWhole32(1), "first");
  t.Add("b", JsonValue::MakeWhole32(2));
  t.LetItem(JsonValue::MakeText("one"), "a");
  EXPECT_EQ(t.Keys(), (Keys{"a", "b"}));
  EXPECT_EQ(t.Item("a").AsText(), "one");
  EXPECT_EQ(t.Comment("a"), "/* first */");
  // A key made by item let counts and is listed, so a writer never loses it.
  t.LetItem(JsonValue::MakeWhole32(3), "c");
  t.LetComment("note", "d");
  EXPECT_EQ(t.count(), 4);
  EXPECT_EQ(t.Keys(), (Keys{"a", "b", "c", "d"}));
  EXPECT_EQ(t.Comment("d"), "/* note */");
}

TEST(HashTable, RemoveCommentRemovesTheWholeMember) {
  clsMVHashTable t;
  t.Add("a", JsonValue::MakeWhole32(1), "c");
  t.RemoveComment("a");
  EXPECT_FALSE(t.Exists("a"));
  EXPECT_EQ(t.count(), 0);
}

TEST(HashTable, TablesAreHeldByReference) {
  clsMVHashTable root;
  root.Add("Hull", JsonValue::MakeTable());
  root.Item("Hull").AsTable()->Add("Beam", JsonValue::MakeReal(12));
  EXPECT_TRUE(root.Item("Hull").AsTable()->Exists("Beam"));
}

TEST(HashTable, LargeTablesFindEveryKeyAfterAddsAndRemoves) {
  clsMVHashTable t;
  t.LetIgnoreCase(true);
  for (int i = 0; i < 3000; ++i) t.Add("Key" + std::to_string(i), JsonValue::MakeWhole32(i));
  for (int i = 0; i < 3000; i += 3) t.Remove("KEY" + std::to_string(i));
  t.Add("key0", JsonValue::MakeWhole32(-1));
  EXPECT_EQ(t.count(), 2001);
  for (int i = 1; i < 3000; ++i) {
    const JsonValue v = t.Item("key" + std::to_string(i));
    if (i % 3 == 0) {
      EXPECT_TRUE(v.IsEmpty()) << i;
    } else {
      ASSERT_FALSE(v.IsEmpty()) << i;
      EXPECT_EQ(v.AsWhole32(), i);
    }
  }
  EXPECT_EQ(t.Keys().front(), "Key1");
  EXPECT_EQ(t.Keys().back(), "key0");
  EXPECT_EQ(t.Item("KEY0").AsWhole32(), -1);
}

TEST(JsonValue, AReadOfAnotherKindIsATypeMismatch) {
  const JsonValue text = JsonValue::MakeText("1.5");
  EXPECT_EQ(ErrorNumberOf([&] { (void)text.AsReal(); }), kErrTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([&] { (void)text.AsTable(); }), kErrTypeMismatch);
  EXPECT_EQ(ErrorNumberOf([&] { (void)JsonValue().AsList(); }), kErrTypeMismatch);
  EXPECT_EQ(text.AsText(), "1.5");
}

}  // namespace
}  // namespace varnel
