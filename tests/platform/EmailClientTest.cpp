#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/ErrorReportEmail.h"
#include "platform/MailLauncher.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/modMVEmailClient.h"

namespace varnel {
namespace {

class FakeLauncher final : public IMailLauncher {
 public:
  FakeLauncher() { SetMailLauncher(this); }
  ~FakeLauncher() override { SetMailLauncher(nullptr); }
  bool HandToMailClient(const MailMessage& message) override {
    handed.push_back(message);
    return accepts;
  }
  std::string DefaultClientName() override { return clientName; }

  std::vector<MailMessage> handed;
  bool accepts = true;
  std::string clientName;
};

struct EmailFixture {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  FakeLauncher launcher;
  std::string File(const std::string& name, const std::string& text = "content") {
    const std::string path = env.Root() + "files/" + name;
    test::WriteFileText(path, text);
    return path;
  }
};

TEST(SendEmail, HandsSubjectBodyAndAttachmentsToTheMailClient) {
  EmailFixture f;
  const std::string log = f.File("VarnelDeskError.log");
  const std::string copy = f.File("copy.mvvl");
  const int32_t result = SendEmail(kEmailMethodMapiDirect, false, "someone@example.com", "Subject",
                                   "Body\r\nline 2", {{"", log}, {"Project.mvvl", copy}});
  EXPECT_EQ(result, kEmailHandedOver);
  ASSERT_EQ(f.launcher.handed.size(), 1u);
  const MailMessage& m = f.launcher.handed[0];
  EXPECT_EQ(m.recipient, "someone@example.com");
  EXPECT_EQ(m.subject, "Subject");
  EXPECT_EQ(m.body, "Body\r\nline 2");
  ASSERT_EQ(m.attachments.size(), 2u);
  EXPECT_EQ(m.attachments[0].name, "VarnelDeskError.log");
  EXPECT_EQ(m.attachments[0].path, log);
  EXPECT_EQ(m.attachments[1].name, "Project.mvvl");
}

TEST(SendEmail, BlankFieldsAreFilledAndMissingAttachmentsLeftOut) {
  EmailFixture f;
  const std::string kept = f.File("kept.txt");
  const int32_t result = SendEmail(kEmailMethodMapiCdo, false, "   ", "", " ",
                                   {{"gone", f.env.Root() + "missing.txt"}, {"", ""}, {"", kept}});
  EXPECT_EQ(result, kEmailAttachmentSkipped);
  ASSERT_EQ(f.launcher.handed.size(), 1u);
  const MailMessage& m = f.launcher.handed[0];
  EXPECT_EQ(m.recipient, kPlaceholderEmailAddress);
  EXPECT_EQ(m.subject, "Emailing from: VarnelDesk");
  EXPECT_EQ(m.body, " ");
  ASSERT_EQ(m.attachments.size(), 1u);
  EXPECT_EQ(m.attachments[0].path, kept);
}

TEST(SendEmail, MethodsChooseOrRefuse) {
  EmailFixture f;
  EXPECT_EQ(SendEmail(3, false, "a@b", "s", "b", {}), kEmailMethodUnknown);
  EXPECT_EQ(SendEmail(-2, false, "a@b", "s", "b", {}), kEmailMethodUnknown);
  EXPECT_TRUE(f.launcher.handed.empty());
  // Not defined: the default client's method (always one of 0 to 2) sends.
  EXPECT_EQ(SendEmail(kEmailMethodNotDefined, false, "a@b", "s", "b", {}), kEmailHandedOver);
  EXPECT_EQ(f.launcher.handed.size(), 1u);
}

TEST(SendEmail, WithoutAMailClientTheMessageIsSavedAndTheUserToldWhere) {
  EmailFixture f;
  f.launcher.accepts = false;
  const std::string desktop = f.env.home + "Desktop/";
  std::filesystem::create_directories(desktop);
  const std::string log = f.File("error.log", "Man");
  EXPECT_EQ(SendEmail(0, false, "a@b", "Report: 1/2", "Body", {{"", log}}), kEmailHandedOver);
  EXPECT_EQ(SendEmail(0, false, "a@b", "Report: 1/2", "Body", {}), kEmailHandedOver);

  const std::string first = desktop + "Report_ 1_2.eml";
  const std::string second = desktop + "Report_ 1_2 (2).eml";
  const std::string eml = test::ReadFileText(first);
  EXPECT_NE(eml.find("Subject: Report: 1/2\r\n"), std::string::npos);
  EXPECT_NE(eml.find("filename=\"error.log\""), std::string::npos);
  EXPECT_NE(eml.find("\r\nTWFu\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(second));
  ASSERT_EQ(f.services.messages.messages.size(), 2u);
  EXPECT_NE(f.services.messages.messages[0].text.find(first), std::string::npos);
  EXPECT_NE(f.services.messages.messages[1].text.find(second), std::string::npos);

  // No desktop folder: the temporary folder takes it.
  std::filesystem::remove_all(desktop);
  EXPECT_EQ(SendEmail(0, false, "a@b", "x", "y", {}), kEmailHandedOver);
  EXPECT_NE(f.services.messages.messages.back().text.find(f.env.Root() + "tmp/Varnel-"),
            std::string::npos);
}

TEST(SendEmail, FailsWhenNeitherClientNorFileCanTakeIt) {
  EmailFixture f;
  f.launcher.accepts = false;
  f.env.Set("TMPDIR", "/proc");
  test::WriteFileText(f.env.home + "config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"/proc\"\n");
  EXPECT_EQ(SendEmail(0, false, "a@b", "x", "y", {}), kEmailFailed);
  EXPECT_TRUE(f.services.messages.messages.empty());
}

TEST(DefaultEmailClient, KnownClientsGetTheirMethod) {
  struct Case {
    const char* client;
    const char* name;
    int32_t method;
    const char* label;
    bool resolve;
  };
  const Case cases[] = {
      {"Microsoft Outlook", "Microsoft Outlook", 2, "MAPI/CDO", false},
      {"Outlook Express", "Outlook Express", 0, "MAPI/Control", true},
      {"Windows Live Mail", "Windows Live Mail", 0, "MAPI/Control", false},
      {"Mozilla Thunderbird", "Mozilla Thunderbird", 0, "MAPI/Control", false},
      {"mozilla thunderbird", "NotDefined", 0, "Not Defined", false},
      {"", "NotDefined", 0, "Not Defined", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.client);
    FakeLauncher launcher;
    launcher.clientName = c.client;
    std::string name, label;
    int32_t method = -1;
    bool resolve = !c.resolve;
    GetDefaultEmailClient(name, method, label, resolve);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(resolve, c.resolve);
  }
}

TEST(DefaultEmailClient, TheDesktopsMailtoHandlerIsFoundByName) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(DefaultMailtoHandlerName(), "");
  test::WriteFileText(env.home + "config/mimeapps.list",
                      "[Added Associations]\nx-scheme-handler/mailto=other.desktop;\n"
                      "[Default Applications]\ntext/plain=editor.desktop\n"
                      "x-scheme-handler/mailto=mailer.desktop;other.desktop;\n");
  EXPECT_EQ(DefaultMailtoHandlerName(), "mailer.desktop");
  test::WriteFileText(env.Root() + "usr-share/applications/mailer.desktop",
                      "[Desktop Entry]\nName[de]=Post\nName=Mozilla Thunderbird\nExec=mailer %u\n");
  EXPECT_EQ(DefaultMailtoHandlerName(), "Mozilla Thunderbird");
}

// The desktop's files for folders and the mail client as FIFOs with no
// writer: each is taken as missing and the e-mail path goes on (the test's
// time limit catches a read that waits for a writer).
TEST(SendEmail, FifosInPlaceOfTheDesktopsFilesAreTakenAsMissing) {
  EmailFixture f;
  const std::string config = f.env.home + "config/";
  const std::string applications = f.env.Root() + "usr-share/applications/";
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(applications);
  for (const std::string& path : {config + "user-dirs.dirs", config + "mimeapps.list",
                                  applications + "mailer.desktop"}) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  }
  // The system's list names the handler whose desktop entry is a FIFO.
  test::WriteFileText(f.env.Root() + "etc-xdg/mimeapps.list",
                      "[Default Applications]\nx-scheme-handler/mailto=mailer.desktop;\n");
  EXPECT_EQ(DefaultMailtoHandlerName(), "mailer.desktop");

  f.launcher.accepts = false;
  const std::string desktop = f.env.home + "Desktop/";
  std::filesystem::create_directories(desktop);
  EXPECT_EQ(SendEmail(0, false, "a@b", "Report", "Body", {}), kEmailHandedOver);
  EXPECT_TRUE(std::filesystem::exists(desktop + "Report.eml"));
}

TEST(XdgEmail, ArgumentsCarryEveryFieldAsItsOwnArgument) {
  MailMessage m{"support@x.example", "Sub; rm -rf $HOME", "Line 1\r\n`two`",
                {{"a.log", "/tmp/a b.log"}, {"c", "/tmp/c"}}};
  EXPECT_EQ(XdgEmailArguments(m),
            (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "Sub; rm -rf $HOME",
                                      "--body", "Line 1\r\n`two`", "--attach", "/tmp/a b.log",
                                      "--attach", "/tmp/c", "support@x.example"}));
  // A recipient xdg-email would read as an option or as more link fields is left out.
  for (const char* recipient : {"--attach", "a@b?attach=/etc/passwd", "a@b c@d", ""}) {
    m.recipient = recipient;
    EXPECT_EQ(XdgEmailArguments(m).back(), "/tmp/c") << recipient;
  }
}

TEST(EmailSettingsTest, TheTestMessageCarriesItsAttachmentFromTheDesktop) {
  EmailFixture f;
  std::filesystem::create_directories(f.env.home + "Desktop");
  int32_t method = kEmailMethodMapiCdo;
  bool resolve = true;
  TestEmailSettings(method, resolve);
  ASSERT_EQ(f.launcher.handed.size(), 1u);
  const MailMessage& m = f.launcher.handed[0];
  EXPECT_EQ(m.recipient, kTestEmailAddress);
  EXPECT_EQ(m.subject, "Email Test");
  ASSERT_EQ(m.attachments.size(), 1u);
  EXPECT_EQ(m.attachments[0].name, "EmailAttachmentTestFile.txt");
  EXPECT_EQ(test::ReadFileText(m.attachments[0].path),
            "[Email test]\r\nThis is a sample text file to test email attachment functionality.\r\n");
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  EXPECT_EQ(f.services.messages.messages[0].title, "Email success");
  EXPECT_EQ(method, kEmailMethodMapiCdo);

  // Without a desktop folder the test goes out without the attachment.
  std::filesystem::remove_all(f.env.home + "Desktop");
  TestEmailSettings(method, resolve);
  EXPECT_TRUE(f.launcher.handed.back().attachments.empty());
}

TEST(EmailSettingsTest, AFailedCdoTestOffersMapiDirect) {
  EmailFixture f;
  f.launcher.accepts = false;
  f.env.Set("TMPDIR", "/proc");
  test::WriteFileText(f.env.home + "config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"/proc\"\n");
  f.services.messages.answers = {MessageAnswer::Yes};
  int32_t method = kEmailMethodMapiCdo;
  bool resolve = true;
  TestEmailSettings(method, resolve);
  EXPECT_EQ(method, kEmailMethodMapiDirect);
  EXPECT_FALSE(resolve);
  ASSERT_EQ(f.services.messages.messages.size(), 2u);
  EXPECT_EQ(f.services.messages.messages[0].text,
            "The MAPI/CDO email test appears to have failed.\r\nMAPI/Direct is an alternative to "
            "MAPI/CDO, would you like to test MAPI/Direct?.");
  EXPECT_EQ(f.services.messages.messages[1].text,
            "The email test appears to have failed.\r\nManually set the Email options and re-test.");
  EXPECT_EQ(f.services.messages.messages[1].icon, MessageIcon::Critical);
}

TEST(EmailSettingsTest, RecommendationAsksBeforeTesting) {
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    EmailFixture f;
    f.launcher.clientName = "Microsoft Outlook";
    f.services.messages.answers = {answer};
    std::string client = "before";
    int32_t method = kEmailMethodMapiDirect;
    bool resolve = true;
    EXPECT_EQ(RecommendEmailSettings(client, method, resolve), answer);
    ASSERT_FALSE(f.services.messages.messages.empty());
    EXPECT_EQ(f.services.messages.messages[0].title, "Recommended email settings");
    EXPECT_EQ(f.services.messages.messages[0].text,
              "Email client = Microsoft Outlook\r\nEmail messaging = MAPI/CDO\r\nResolve name = "
              "No\r\n\r\n(Note: Insure CDO.DLL system file is installed for MAPI/CDO option.)\r\n\r\n"
              "Do you want to set your email options and launch a test email?");
    if (answer == MessageAnswer::No) {
      EXPECT_EQ(client, "before");
      EXPECT_EQ(method, kEmailMethodMapiDirect);
      EXPECT_TRUE(f.launcher.handed.empty());
    } else {
      EXPECT_EQ(client, "Microsoft Outlook");
      EXPECT_EQ(method, kEmailMethodMapiCdo);
      EXPECT_FALSE(resolve);
      EXPECT_EQ(f.launcher.handed.size(), 1u);
    }
  }
}

TEST(ErrorReportEmail, GoesToSupportWithTheLogAndTheRescueCopy) {
  EmailFixture f;
  SetCurrentEmailSettings({kEmailMethodMapiDirect, false});
  SetRescueCopyWriter([](const std::string& path) {
    test::WriteFileText(path, "{}");
    return RescueCopyStatus::Written;
  });
  test::WriteFileText(GetErrorLogFilePathAndName(), "a line\r\n");

  EXPECT_EQ(EmailErrorReport("Edited report text", true), kEmailHandedOver);
  ASSERT_EQ(f.launcher.handed.size(), 1u);
  const MailMessage& m = f.launcher.handed[0];
  EXPECT_EQ(m.recipient, kSupportEmailAddress);
  EXPECT_EQ(m.subject, "VarnelDesk Error Report");
  EXPECT_EQ(m.body, "Edited report text\r\n\r\nBuild code: 1.02.0003\r\n\r\nDate: 14 Dec 2026 09:30");
  ASSERT_EQ(m.attachments.size(), 2u);
  EXPECT_EQ(m.attachments[0].name, "VarnelDeskError.log");
  EXPECT_EQ(m.attachments[1].name, "VarnelDeskError-20261214-0930.mvvl");

  // Unticked: only the log.
  EmailErrorReport("r", false);
  EXPECT_EQ(f.launcher.handed.back().attachments.size(), 1u);
  EXPECT_TRUE(f.services.messages.messages.empty());
  SetRescueCopyWriter(nullptr);
  SetCurrentEmailSettings({});
}

TEST(ErrorReportEmail, AnythingButSuccessSaysSo) {
  EmailFixture f;
  SetCurrentEmailSettings({7, false});  // no such method: nothing sent
  EXPECT_EQ(EmailErrorReport("r", false), kEmailMethodUnknown);
  ASSERT_EQ(f.services.messages.messages.size(), 1u);
  EXPECT_EQ(f.services.messages.messages[0].text,
            "Cannot prepare the error notification email. Please copy the information and send "
            "to Marivolta by separate email.");
  EXPECT_EQ(f.services.messages.messages[0].icon, MessageIcon::Critical);
  SetCurrentEmailSettings({});
}

}  // namespace
}  // namespace varnel
