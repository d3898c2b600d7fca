/*
 * Reaches a view's tab through the GTK notebook behind the MDI client window, to click it with a
 * simulated pointer or tell whether it shows.
 */
#include "tests/ui/view_tabs.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/mdi.h>
#include <wx/uiaction.h>

#include "tests/ui/wx_test_support.h"

namespace galv::test {

void ClickViewTab(wxMDIParentFrame& main, wxMDIChildFrame& frame) {
  GtkNotebook* tabs = GTK_NOTEBOOK(main.GetClientWindow()->m_widget);
  GtkWidget* tab = gtk_notebook_get_tab_label(tabs, frame.m_widget);
  // On failure this returns from the helper only; the caller's test runs on.
  ASSERT_NE(tab, nullptr);
  GtkWidget* top = gtk_widget_get_toplevel(tab);
  int x = 0, y = 0, left = 0, up = 0;
  gtk_widget_translate_coordinates(tab, top, 0, 0, &x, &y);
  // Origin, offset and half the size add up to the tab's centre on the screen: 100 + 40 + 60 / 2 =
  // 170.
  gdk_window_get_origin(gtk_widget_get_window(top), &left, &up);
  wxUIActionSimulator sim;
  sim.MouseMove(left + x + gtk_widget_get_allocated_width(tab) / 2,
                up + y + gtk_widget_get_allocated_height(tab) / 2);
  sim.MouseClick();
  Settle();
}

bool ViewTabShown(wxMDIParentFrame& main, wxMDIChildFrame& frame) {
  GtkNotebook* tabs = GTK_NOTEBOOK(main.GetClientWindow()->m_widget);
  GtkWidget* tab = gtk_notebook_get_tab_label(tabs, frame.m_widget);
  // Null is tested first, as the GTK queries need a widget.
  return tab != nullptr && gtk_widget_get_mapped(tab) && gtk_widget_get_child_visible(tab);
}

}  // namespace galv::test
