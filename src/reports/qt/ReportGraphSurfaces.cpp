#include "reports/qt/ReportGraphSurfaces.h"

#include <memory>

#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/qt/SaveGraphToFile.h"

namespace varnel {

void InstallQtReportGraphEnvironment(GraphState& state,
                                     std::function<clsMVCoordinateGraph*(int32_t mode)> graph) {
  static QtGraphPictureReader reader;
  SetReportGraphEnvironment(ReportGraphEnvironment{
      .state = &state,
      .graph = std::move(graph),
      .makeSurface = [](double width, double height) -> std::unique_ptr<GraphSurface> {
        return std::make_unique<QImageGraphSurface>(width, height, 15);
      },
      .pictureReader = &reader});
}

}  // namespace varnel
