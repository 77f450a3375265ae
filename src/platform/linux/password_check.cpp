/*
 * Checks the current user's password against PAM's login service on a worker thread. A GTask owns
 * the attempt, which carries the name and password to that thread, where PAM's conversation
 * callback reads them to answer prompts. The verdict travels back through the task to the
 * completion.
 */
#include "platform/linux/password_check.h"

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>

#include "platform/linux/glib_support.h"

namespace platform {
namespace {

struct Attempt {
  std::string user;
  std::string password;
  bool wasAsked = false;

  // A plain memset just before the memory is freed could be optimised away; this call is not.
  ~Attempt() { explicit_bzero(password.data(), password.size()); }
};

int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
  auto& attempt = *static_cast<Attempt*>(data);
  // PAM frees the responses.
  *responses = static_cast<pam_response*>(std::calloc(count, sizeof(pam_response)));
  if (!*responses) return PAM_BUF_ERR;
  for (int index = 0; index < count; ++index) {
    // Other kinds of message keep the null response that calloc left; a hidden prompt gets the
    // password.
    if (messages[index]->msg_style != PAM_PROMPT_ECHO_OFF) continue;
    (*responses)[index].resp = strdup(attempt.password.c_str());
    attempt.wasAsked = true;
  }
  return PAM_SUCCESS;
}

bool authenticate(Attempt& attempt) {
  const pam_conv conversation{converse, &attempt};
  pam_handle_t* pam = nullptr;
  if (pam_start("login", attempt.user.c_str(), &conversation, &pam) != PAM_SUCCESS) return false;
  const int status = pam_authenticate(pam, PAM_DISALLOW_NULL_AUTHTOK);
  pam_end(pam, status);
  // A stack that lets the user in without asking has not checked the password.
  return status == PAM_SUCCESS && attempt.wasAsked;
}

}  // namespace

void checkPassword(std::string password, std::function<void(bool)> completion) {
  const auto finish = [completion = std::move(completion)](GObject*, GAsyncResult* result) {
    completion(g_task_propagate_boolean(G_TASK(result), nullptr));
  };
  // The running task holds a reference of its own, so this one may go when the function returns.
  const Owned<GTask> task(g_task_new(nullptr, nullptr, Reply::callback, Reply::to(finish)));
  g_task_set_task_data(task.get(), new Attempt{g_get_user_name(), std::move(password)},
                       [](gpointer attempt) { delete static_cast<Attempt*>(attempt); });
  g_task_run_in_thread(task.get(), [](GTask* running, gpointer, gpointer attempt, GCancellable*) {
    g_task_return_boolean(running, authenticate(*static_cast<Attempt*>(attempt)));
  });
}

}  // namespace platform
