<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN" "http://www.w3.org/TR/REC-html40/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
<title>U.S. markets</title>
</head>
<body>
<table>
<tr><td colspan="6"><b>Dow Jones Averages</b></td></tr>
<tr>
<td>30 Industrials</td>
<td>^DJI</td>
<td>4:09pm</td>
<td>5,557.15</td>
<td>-18.63</td>
<td>-0.33%</td>
</tr>
<tr>
<td>20 Transportation</td>
<td>^DJT</td>
<td>4:02pm</td>
<td>4,444.53</td>
<td>+25.65</td>
<td>+0.57%</td>
</tr>
<tr>
<td>15 Utilities</td>
<td>^DJU</td>
<td>4:06pm</td>
<td>1,460.27</td>
<td>-20.39</td>
<td>-1.39%</td>
</tr>
<tr>
<td>65 Composite</td>
<td>^DJA</td>
<td>4:02pm</td>
<td>10,811.08</td>
<td>+10.86</td>
<td>+0.10%</td>
</tr>
<tr><td colspan="6"><b>New York Stock Exchange</b></td></tr>
<tr>
<td>Volume in 000's</td>
<td>^TV.N</td>
<td>4:08pm</td>
<td>3,709.87</td>
<td>-7.52</td>
<td>-0.20%</td>
</tr>
<tr>
<td>Composite</td>
<td>^NYA</td>
<td>4:04pm</td>
<td>350.40</td>
<td>-12.44</td>
<td>-3.55%</td>
</tr>
<tr>
<td>Tick</td>
<td>^TIC.N</td>
<td>4:07pm</td>
<td>3,600.35</td>
<td>+27.49</td>
<td>+0.76%</td>
</tr>
<tr>
<td>ARMS</td>
<td>^STI.N</td>
<td>4:04pm</td>
<td>4,899.84</td>
<td>+19.90</td>
<td>+0.40%</td>
</tr>
<tr><td colspan="6"><b>Nasdaq</b></td></tr>
<tr>
<td>Composite</td>
<td>^IXIC</td>
<td>4:04pm</td>
<td>128.46</td>
<td>+23.32</td>
<td>+18.15%</td>
</tr>
<tr>
<td>Volume in 000's</td>
<td>^TV.O</td>
<td>4:08pm</td>
<td>7,740.42</td>
<td>-20.88</td>
<td>-0.26%</td>
</tr>
<tr>
<td>National Market Composite</td>
<td>^IXQ</td>
<td>4:04pm</td>
<td>11,599.20</td>
<td>-23.83</td>
<td>-0.20%</td>
</tr>
<tr>
<td>Nasdaq 100</td>
<td>^NDX</td>
<td>4:09pm</td>
<td>8,931.67</td>
<td>-22.30</td>
<td>-0.24%</td>
</tr>
<tr><td colspan="6"><b>Standard and Poor's</b></td></tr>
<tr>
<td>500 Index</td>
<td>^SPC</td>
<td>4:09pm</td>
<td>6,508.47</td>
<td>+27.54</td>
<td>+0.42%</td>
</tr>
<tr>
<td>100 Index</td>
<td>^OEX</td>
<td>4:08pm</td>
<td>11,554.81</td>
<td>-24.44</td>
<td>-0.21%</td>
</tr>
<tr>
<td>400 MidCap</td>
<td>^MID</td>
<td>4:07pm</td>
<td>11,717.56</td>
<td>-11.21</td>
<td>-0.09%</td>
</tr>
<tr>
<td>600 SmallCap</td>
<td>^SML</td>
<td>4:07pm</td>
<td>3,390.87</td>
<td>-7.25</td>
<td>-0.21%</td>
</tr>
<tr><td colspan="6"><b>Other U.S. Indices</b></td></tr>
<tr>
<td>AMEX Composite</td>
<td>^XAX</td>
<td>4:06pm</td>
<td>5,806.33</td>
<td>+10.90</td>
<td>+0.18%</td>
</tr>
<tr>
<td>AMEX Internet</td>
<td>^IIX</td>
<td>4:04pm</td>
<td>6,667.54</td>
<td>-18.14</td>
<td>-0.27%</td>
</tr>
<tr>
<td>AMEX Networking</td>
<td>^NWX</td>
<td>4:04pm</td>
<td>932.96</td>
<td>-24.93</td>
<td>-2.67%</td>
</tr>
<tr>
<td>Indi 500</td>
<td>^NDI</td>
<td>4:04pm</td>
<td>4,797.93</td>
<td>+15.51</td>
<td>+0.32%</td>
</tr>
<tr>
<td>Major Market</td>
<td>^XMI</td>
<td>4:02pm</td>
<td>3,630.15</td>
<td>+16.02</td>
<td>+0.44%</td>
</tr>
<tr>
<td>Pacific Exchange Technology</td>
<td>^PSE</td>
<td>4:03pm</td>
<td>177.86</td>
<td>+8.53</td>
<td>+4.79%</td>
</tr>
<tr>
<td>Philadelphia Semiconductor</td>
<td>^SOXX</td>
<td>4:03pm</td>
<td>7,887.12</td>
<td>+13.04</td>
<td>+0.16%</td>
</tr>
<tr>
<td>Russell 1000</td>
<td>^RUI</td>
<td>4:07pm</td>
<td>4,601.24</td>
<td>+11.42</td>
<td>+0.24%</td>
</tr>
<tr>
<td>Russell 2000</td>
<td>^RUT</td>
<td>4:04pm</td>
<td>2,412.28</td>
<td>+10.14</td>
<td>+0.42%</td>
</tr>
<tr>
<td>Russell 3000</td>
<td>^RUA</td>
<td>4:07pm</td>
<td>10,353.35</td>
<td>-16.95</td>
<td>-0.16%</td>
</tr>
<tr>
<td>TSC Internet</td>
<td>^DOT</td>
<td>4:06pm</td>
<td>10,682.64</td>
<td>+14.56</td>
<td>+0.13%</td>
</tr>
<tr>
<td>Value Line</td>
<td>^VLIC</td>
<td>4:06pm</td>
<td>5,196.57</td>
<td>+27.81</td>
<td>+0.53%</td>
</tr>
<tr>
<td>Wilshire 5000</td>
<td>^WIL5</td>
<td>4:01pm</td>
<td>3,976.97</td>
<td>+2.71</td>
<td>+0.06%</td>
</tr>
<tr><td colspan="6"><b>Treasury Securities (yield x10)</b></td></tr>
<tr>
<td>30-Year Bond</td>
<td>^TYX</td>
<td>4:03pm</td>
<td>2,629.36</td>
<td>-3.53</td>
<td>-0.13%</td>
</tr>
<tr>
<td>10-Year Note</td>
<td>^TNX</td>
<td>4:07pm</td>
<td>8,578.18</td>
<td>-6.01</td>
<td>-0.07%</td>
</tr>
<tr>
<td>5-Year Note</td>
<td>^FVX</td>
<td>4:07pm</td>
<td>7,250.69</td>
<td>+18.28</td>
<td>+0.25%</td>
</tr>
<tr>
<td>13-Week Bill</td>
<td>^IRX</td>
<td>4:04pm</td>
<td>991.56</td>
<td>+20.95</td>
<td>+2.11%</td>
</tr>
<tr><td colspan="6"><b>Commodities</b></td></tr>
<tr>
<td>Dow Jones Spot</td>
<td>^DJS</td>
<td>4:01pm</td>
<td>9,115.61</td>
<td>+15.07</td>
<td>+0.16%</td>
</tr>
<tr>
<td>Dow Jones Futures</td>
<td>^DJC</td>
<td>4:07pm</td>
<td>5,611.00</td>
<td>+15.28</td>
<td>+0.27%</td>
</tr>
<tr>
<td>Goldman Sachs Commodity</td>
<td>^GNX</td>
<td>4:02pm</td>
<td>9,343.58</td>
<td>+19.04</td>
<td>+0.20%</td>
</tr>
<tr>
<td>Philadelphia Gold &amp; Silver</td>
<td>^XAU</td>
<td>4:04pm</td>
<td>11,468.78</td>
<td>+20.64</td>
<td>+0.17%</td>
</tr>
</table>
</body>
</html>
