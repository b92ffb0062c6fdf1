#include "vision/digit_classifier.h"

#include "vision/cell_reader.h"
#include "vision/digit_weights.h" // digitWeightsText: the trained weights as text

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sudoku::vision {

namespace {

// "mlp INPUTS HIDDEN OUTPUTS", then the inputs' means and spreads, the
// hidden layer's weights (row by row) and biases, the output layer's
struct TNetwork {
    int inputs = 0, hidden = 0, outputs = 0;
    std::vector<float> mean, spread, w1, b1, w2, b2;

    TNetwork()
    {
        std::istringstream in(digitWeightsText);
        std::string kind;
        in >> kind >> inputs >> hidden >> outputs;
        if (kind != "mlp" || inputs != featureCount || outputs != 10 || hidden <= 0)
            throw std::logic_error("the digit weights do not fit the classifier");
        auto read = [&](std::vector<float> &v, std::size_t n) {
            v.resize(n);
            for (float &x : v)
                in >> x;
        };
        read(mean, inputs);
        read(spread, inputs);
        read(w1, std::size_t(hidden) * inputs);
        read(b1, hidden);
        read(w2, std::size_t(outputs) * hidden);
        read(b2, outputs);
        if (!in)
            throw std::logic_error("the digit weights are cut short");
    }
};

const TNetwork &network()
{
    static const TNetwork n;
    return n;
}

} // namespace

TClassOdds classifyMark(const std::vector<float> &features)
{
    const TNetwork &net = network();
    std::vector<float> x(net.inputs), h(net.hidden);
    for (int i = 0; i < net.inputs; ++i)
        x[i] = (features[i] - net.mean[i]) / net.spread[i];
    for (int j = 0; j < net.hidden; ++j) {
        const float *w = &net.w1[std::size_t(j) * net.inputs];
        float sum = net.b1[j];
        for (int i = 0; i < net.inputs; ++i)
            sum += w[i] * x[i];
        h[j] = std::max(0.0f, sum);
    }
    TClassOdds odds{};
    float most = -1e30f;
    for (int k = 0; k < net.outputs; ++k) {
        const float *w = &net.w2[std::size_t(k) * net.hidden];
        float sum = net.b2[k];
        for (int j = 0; j < net.hidden; ++j)
            sum += w[j] * h[j];
        odds[k] = sum;
        most = std::max(most, sum);
    }
    float total = 0;
    for (float &o : odds)
        total += o = std::exp(o - most);
    for (float &o : odds)
        o /= total;
    return odds;
}

} // namespace sudoku::vision
