#include "windowkit/run_when_mapped.h"

#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace galv {

namespace {

constexpr guint kLongestWaitMs = 2000;

// The job waiting for its window, shared by the map handler and the time-out, whichever comes
// first; the other is taken back.
struct PendingJob {
  GtkWidget* widget = nullptr;
  gulong mapHandler = 0;
  guint timeout = 0;
  std::function<void()> job;
};

// Takes the job's hooks back and hands the job to the event loop, outside the toolkit's signal.
void Release(PendingJob* pending) {
  if (pending->mapHandler != 0) g_signal_handler_disconnect(pending->widget, pending->mapHandler);
  if (pending->timeout != 0) g_source_remove(pending->timeout);
  g_object_unref(pending->widget);
  std::function<void()> job = std::move(pending->job);
  delete pending;
  wxTheApp->CallAfter(std::move(job));
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
  Release(static_cast<PendingJob*>(data));
  return FALSE;
}

gboolean OnWaitedLongEnough(gpointer data) {
  auto* pending = static_cast<PendingJob*>(data);
  pending->timeout = 0;  // the source ends as this returns
  Release(pending);
  return G_SOURCE_REMOVE;
}

}  // namespace

void RunWhenMapped(wxTopLevelWindow& window, std::function<void()> job) {
  GtkWidget* widget = window.m_widget;
  if (widget == nullptr || gtk_widget_get_mapped(widget) || wxTheApp == nullptr) {
    job();
    return;
  }
  auto* pending = new PendingJob{widget, 0, 0, std::move(job)};
  g_object_ref(widget);
  pending->mapHandler = g_signal_connect_after(widget, "map-event", G_CALLBACK(OnMapped), pending);
  pending->timeout = g_timeout_add(kLongestWaitMs, OnWaitedLongEnough, pending);
}

}  // namespace galv
